/*
 * Hashes a byte string in one OpenSSL call and spells the digest as hex text; a failed digest
 * gives an empty string.
 */
#include "services/offerwall/md5_sum.h"

#include <openssl/evp.h>

#include <cstdio>

std::string Md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // Two digits and the closing zero: byte 10 becomes "0a".
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}
