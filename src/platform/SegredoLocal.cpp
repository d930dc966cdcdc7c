/*
 * Turns a secret into prefixed base64 text and back with libsodium's secretbox, under a key kept
 * in a per-user file. Protecting and opening both get the key from the same helper, which
 * initialises the library first. The prefix marks a protected value, so settings that hold plain
 * text pass through opening unchanged.
 */
#include "SegredoLocal.h"

#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <sodium.h>

namespace platform {

namespace {

const QString Prefixo = QStringLiteral("sodium:");

void iniciaSodium()
{
    // The static runs sodium_init once, yet a failure is thrown again at each call.
    static const int result = sodium_init();
    if (result < 0)
        throw VarneoError(QStringLiteral("Não foi possível iniciar a biblioteca de criptografia (libsodium)."));
}

// The user's key, made on first use.
QByteArray chave()
{
    iniciaSodium();
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                          + QStringLiteral("/varneo");
    const QString caminho = pasta + QStringLiteral("/chave-segredos");
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::ReadOnly)) {
        const QByteArray k = arquivo.readAll();
        // A file of any other length is not used as a key: control falls through and a new key
        // replaces its content.
        if (k.size() == crypto_secretbox_KEYBYTES)
            return k;
        arquivo.close();
    }
    if (!QDir().mkpath(pasta))
        throw FileError(QStringLiteral("Não foi possível criar a pasta %1").arg(pasta));
    QByteArray k(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char *>(k.data()));
    QFile novo(caminho);
    if (!novo.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !novo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || novo.write(k) != k.size())
        throw FileError(QStringLiteral("Não foi possível gravar %1: %2").arg(caminho, novo.errorString()));
    return k;
}

}

bool segredoProtegido(const QString &valor)
{
    return valor.startsWith(Prefixo);
}

QString protegeSegredo(const QString &segredo)
{
    if (segredo.isEmpty())
        return {};
    const QByteArray k = chave();
    const QByteArray texto = segredo.toUtf8();
    // Layout is nonce, MAC, ciphertext: 24 + 16 bytes before the text, so an 8-byte secret gives
    // 48 bytes, or 64 base64 characters after the prefix.
    QByteArray saida(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + texto.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(saida.data());
    // A fresh nonce per call makes the same secret give a different text each time; it is stored
    // in front because opening needs it.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char *>(texto.constData()),
                          static_cast<unsigned long long>(texto.size()), nonce,
                          reinterpret_cast<const unsigned char *>(k.constData()));
    return Prefixo + QString::fromLatin1(saida.toBase64());
}

QString abreSegredo(const QString &valor)
{
    if (!segredoProtegido(valor))
        return valor;
    const QByteArray dados = QByteArray::fromBase64(valor.mid(Prefixo.size()).toLatin1());
    // Too short for even a nonce and a MAC, so the value is taken as plain text.
    if (dados.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return valor;
    const QByteArray k = chave();
    QByteArray texto(dados.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    const auto *nonce = reinterpret_cast<const unsigned char *>(dados.constData());
    // The MAC check fails when the key differs or the bytes were altered; the buffer is then
    // dropped by the throw.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(texto.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(dados.size() - crypto_secretbox_NONCEBYTES), nonce,
                                   reinterpret_cast<const unsigned char *>(k.constData()))
        != 0)
        throw VarneoError(QStringLiteral("A senha guardada não pode ser lida por este usuário."));
    return QString::fromUtf8(texto);
}

}
