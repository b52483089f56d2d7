/*
 * Writes an Int64 as plain decimal text through std::to_string.
 */
#include "text/Numbers.h"

std::string Str(Int64 value) {
    return std::to_string(value);
}
