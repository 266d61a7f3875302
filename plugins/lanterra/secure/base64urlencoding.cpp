#include "secure/base64urlencoding.h"

namespace qarn {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr DecodingTable kDecodingTable = BuildDecodingTable(kAlphabet);

}  // namespace

std::string_view Base64urlEncoding::alphabet() const { return kAlphabet; }

const DecodingTable& Base64urlEncoding::decodingTable() const { return kDecodingTable; }

// "=" percent-encoded, so that padded text can stand in a URL.
std::string_view Base64urlEncoding::padding() const { return "%3D"; }

std::string_view Base64urlEncoding::paddingCharacter() const { return "="; }

bool Base64urlEncoding::isUrlSafe() const { return true; }

}  // namespace qarn
