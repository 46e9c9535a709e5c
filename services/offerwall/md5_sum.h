#pragma once
#include <string>

// The MD5 digest of the bytes as 32 lower-case hexadecimal digits (each byte two digits, so
// leading zeros stay).
std::string Md5Hex(const std::string& bytes);
