#pragma once
// A database and an output folder for the SICAP tests, and the checks of a
// written file: its bytes against a fixture and its validity against an XSD.
#include "courts/SicapArquivos.h"

#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class SicapTeste : public ::testing::Test {
protected:
    SicapTeste()
    {
        ctx.PastaSaida = pasta.path();
        ctx.Exercicio = QStringLiteral("2014");
        // The managing units the tests name; a send runs under the typed one.
        for (const int unidade : {7, 8, 12})
            sql("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (:U, 'Unidade')", {{"U", unidade}});
        ctx.CodigoDigitado = QStringLiteral("7");
    }

    void sql(const QString &texto, const platform::Params &params = {})
    {
        testing_support::ExecutaTeste(banco.db(), texto, params);
    }
    int conta(const QString &texto, const platform::Params &params = {})
    {
        return banco.db().scalar(texto, params).toInt();
    }
    QByteArray arquivo(const QString &nome) const { return testing_support::readAll(QDir(pasta.path()).filePath(nome)); }
    static QByteArray esperado(const QString &nome)
    {
        return testing_support::readAll(testing_support::fixturePath(QStringLiteral("courts/sicap/") + nome));
    }
    // xmllint's verdict on the file against the hand-written schema; "" when valid.
    QString validaXsd(const QString &nome, const QString &xsd) const
    {
        QProcess xmllint;
        xmllint.setProcessChannelMode(QProcess::MergedChannels);
        xmllint.start(QStringLiteral("xmllint"),
                      {QStringLiteral("--noout"), QStringLiteral("--schema"),
                       testing_support::fixturePath(QStringLiteral("courts/sicap/") + xsd),
                       QDir(pasta.path()).filePath(nome)});
        if (!xmllint.waitForFinished(60000))
            return QStringLiteral("xmllint did not run");
        return xmllint.exitCode() == 0 ? QString() : QString::fromUtf8(xmllint.readAll());
    }

    testing_support::TempDatabase banco;
    QTemporaryDir pasta;
    courts::ContextoSicap ctx;
};
