/*
 * Supplies the constants of standard Base64, with the decoding table derived from the alphabet at
 * compile time so that the two agree.
 */
#include "secure/base64encoding.h"

namespace qarn {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// 'A' and '=' both map to 0, so the table alone cannot tell padding from data; '/' maps to 63.
constexpr DecodingTable kDecodingTable = BuildDecodingTable(kAlphabet);

}  // namespace

std::string_view Base64Encoding::alphabet() const { return kAlphabet; }

const DecodingTable& Base64Encoding::decodingTable() const { return kDecodingTable; }

std::string_view Base64Encoding::padding() const { return "="; }

std::string_view Base64Encoding::paddingCharacter() const { return "="; }

bool Base64Encoding::isUrlSafe() const { return false; }

}  // namespace qarn
