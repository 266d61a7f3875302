/*
 * Defines the descriptor's default constructor, copy operations and destructor out of line, each
 * with the compiler's default behaviour.
 */
#include "lanterra/messageboxdescriptor.h"

MessageBoxDescriptor::MessageBoxDescriptor() = default;
MessageBoxDescriptor::MessageBoxDescriptor(const MessageBoxDescriptor& other) = default;
MessageBoxDescriptor& MessageBoxDescriptor::operator=(const MessageBoxDescriptor& other) = default;
MessageBoxDescriptor::~MessageBoxDescriptor() = default;
