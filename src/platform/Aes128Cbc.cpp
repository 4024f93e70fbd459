/*
 * Encrypts and decrypts byte buffers through OpenSSL's EVP interface. Both public methods end in
 * one shared routine that checks the sizes, sets up a context and runs the init, update and final
 * steps. The context and the output buffer are local to a call, so only the fetched cipher is
 * shared.
 */
#include "platform/Aes128Cbc.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

namespace platform {
namespace {

struct CipherFree {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// The function-local static is fetched on first use. A failed fetch is kept as null too, so later
// calls report the cipher as not available instead of fetching again.
const EVP_CIPHER* Cipher() {
    static const std::unique_ptr<EVP_CIPHER, CipherFree> cipher(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr));
    return cipher.get();
}

Result<Aes128Cbc::Bytes> Run(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                             std::span<const std::uint8_t> input) {
    using Bytes = Aes128Cbc::Bytes;
    if (key.size() != Aes128Cbc::kKeySize) return Result<Bytes>::Failure("cipher key is not 16 bytes");
    if (iv.size() != Aes128Cbc::kBlockSize) return Result<Bytes>::Failure("cipher vector is not 16 bytes");
    // EVP takes and returns lengths as int. Keeping one block in reserve lets the padded length
    // fit as well.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - Aes128Cbc::kBlockSize)
        return Result<Bytes>::Failure("cipher input is too large");
    const EVP_CIPHER* cipher = Cipher();
    if (cipher == nullptr) return Result<Bytes>::Failure("AES-128-CBC is not available");
    const std::unique_ptr<EVP_CIPHER_CTX, ContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return Result<Bytes>::Failure("cipher context could not be made");

    const auto init = encrypt ? EVP_EncryptInit_ex2 : EVP_DecryptInit_ex2;
    const auto update = encrypt ? EVP_EncryptUpdate : EVP_DecryptUpdate;
    const auto final = encrypt ? EVP_EncryptFinal_ex : EVP_DecryptFinal_ex;
    // One spare block covers the padding. For 20 plain bytes the buffer has 36: update writes 16,
    // final writes 16, and the resize below leaves 32.
    Bytes out(input.size() + Aes128Cbc::kBlockSize);
    int written = 0, tail = 0;
    // The && order matters: final writes behind the bytes that update counted in written, and a
    // failed step stops the ones after it.
    const bool ok = init(ctx.get(), cipher, key.data(), iv.data(), nullptr) == 1 &&
                    update(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) == 1 &&
                    final(ctx.get(), out.data() + written, &tail) == 1;
    // When decrypting, the padding is checked only in final, so the buffer may already hold plain
    // text by then. It is wiped before it is released.
    if (!ok) {
        OPENSSL_cleanse(out.data(), out.size());
        return Result<Bytes>::Failure(encrypt ? "encryption failed"
                                              : "cipher text does not decrypt (wrong key or damaged data)");
    }
    out.resize(static_cast<std::size_t>(written + tail));
    return Result<Bytes>::Success(std::move(out));
}

}  // namespace

Result<Aes128Cbc::Bytes> Aes128Cbc::Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                           std::span<const std::uint8_t> plain) {
    return Run(true, key, iv, plain);
}

Result<Aes128Cbc::Bytes> Aes128Cbc::Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                           std::span<const std::uint8_t> cipher) {
    // Checked here because only cipher text must come in whole blocks. 20 bytes leave a remainder
    // of 4 and are refused; plain text may have any length.
    if (cipher.empty() || cipher.size() % kBlockSize != 0)
        return Result<Bytes>::Failure("cipher text of " + std::to_string(cipher.size()) +
                                      " bytes is not a whole number of 16-byte blocks");
    return Run(false, key, iv, cipher);
}

}  // namespace platform
