// The old-plan builders of payments, reversals, remains to pay, extra-budget
// movements and bank transfers, and the bank columns their rows take.
#include "LancamentosEcontasTeste.h"

namespace {

// --- The bank columns, on a document as the selection reads it -------------------------

// A movement of bank 1, agency 1234-5, account 98765-0, type and number given.
RegistroEcontas movimento(const char *tipo, const char *numero = "000123", const char *digito = "4")
{
    return RegistroEcontas{{QStringLiteral("B_ACHADO"), 1},
                           {QStringLiteral("B_MBATIPDOCUMENTO"), QString::fromLatin1(tipo)},
                           {QStringLiteral("B_MBANUMDOCUMENTO"), QString::fromLatin1(numero)},
                           {QStringLiteral("B_MBADIGITO"), QString::fromLatin1(digito)},
                           {QStringLiteral("B_CONCONTAPLANO"), QStringLiteral("111120100000001")},
                           {QStringLiteral("B_CONNUMERO"), QStringLiteral("98765")},
                           {QStringLiteral("B_CONDV"), QStringLiteral("0")},
                           {QStringLiteral("B_AGEBANCO"), 1},
                           {QStringLiteral("B_AGENUMERO"), 1234},
                           {QStringLiteral("B_AGEDV"), QStringLiteral("5")}};
}

// BANCO|AGENCIA|CONTA_CORRENTE|TIPO_TRANSACAO|NUM_TRANSACAO of a row on the account.
QString banco(const BancoPlanoAntigoEcontas &regra, const RegistroEcontas &doc, const QString &conta)
{
    ContextoEcontas ctx;
    RegistroEcontas linha{{QStringLiteral("COD_CONTA"), conta},
                          {QStringLiteral("TIPO_TRANSACAO"), QStringLiteral("0")},
                          {QStringLiteral("NUM_TRANSACAO"), QStringLiteral(" ")}};
    for (const auto &[coluna, valor] : ColunasBancoPlanoAntigoEcontas(regra))
        linha.define(coluna, valor.avalia({doc, nullptr, linha, ctx}));
    QStringList r;
    for (const char *c : {"BANCO", "AGENCIA", "CONTA_CORRENTE", "TIPO_TRANSACAO", "NUM_TRANSACAO"}) {
        const QVariant v = linha.valor(QString::fromLatin1(c));
        r << (v.isNull() ? QStringLiteral("<null>") : v.toString());
    }
    return r.join(QLatin1Char('|'));
}

TEST(BancoPlanoAntigo, TheAccountOfTheRowDecidesTheBankAgencyAndAccount)
{
    const BancoPlanoAntigoEcontas normal{QStringLiteral("B_")};
    BancoPlanoAntigoEcontas aplicacao = normal;
    aplicacao.aplicacao = true;
    BancoPlanoAntigoEcontas semConta = normal;
    semConta.porConta = false;
    struct Caso {
        const BancoPlanoAntigoEcontas *regra;
        const char *conta;
        const char *esperado;
    };
    const Caso casos[] = {
        {&normal, "11111010000", "999|9999999999|9999999999|2|0001234"},
        {&normal, "11112010200", "001|0000012345|0000987650|2|0001234"},
        {&normal, "21212000000", "000| | |2|0001234"},
        {&normal, "11113010000", "000| | |2|0001234"},
        {&aplicacao, "11113010000", "001|0000012345|0000987650|2|0001234"},
        {&aplicacao, "61213040000", "000| | |2|0001234"},
        {&normal, "", "000| | |2|0001234"},
        {&semConta, "51213050000", "001|0000012345|0000987650|2|0001234"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(banco(*c.regra, movimento("9"), QString::fromLatin1(c.conta)), QString::fromLatin1(c.esperado))
            << c.conta << " aplicacao " << c.regra->aplicacao << " porConta " << c.regra->porConta;
}

TEST(BancoPlanoAntigo, TheDocumentTypeGivesTheTransactionType)
{
    BancoPlanoAntigoEcontas semCheque{QStringLiteral("B_")};
    semCheque.transacao = TransacaoPlanoAntigoEcontas::SemCheque;
    BancoPlanoAntigoEcontas nenhuma{QStringLiteral("B_")};
    nenhuma.transacao = TransacaoPlanoAntigoEcontas::Nenhuma;
    struct Caso {
        const char *tipo;
        TransacaoPlanoAntigoEcontas transacao;
        const char *esperado;   // TIPO_TRANSACAO|NUM_TRANSACAO
    };
    const Caso casos[] = {
        {"1", TransacaoPlanoAntigoEcontas::PorDocumento, "1|0001234"},
        {"2", TransacaoPlanoAntigoEcontas::PorDocumento, "2|0001234"},
        {"3", TransacaoPlanoAntigoEcontas::PorDocumento, "3|0001234"},
        {"9", TransacaoPlanoAntigoEcontas::PorDocumento, "2|0001234"},
        {"5", TransacaoPlanoAntigoEcontas::PorDocumento, "0|0001234"},
        {"", TransacaoPlanoAntigoEcontas::PorDocumento, "0|0001234"},
        {"9", TransacaoPlanoAntigoEcontas::SemCheque, "0| "},
        {"1", TransacaoPlanoAntigoEcontas::SemCheque, "1|0001234"},
        {"9", TransacaoPlanoAntigoEcontas::Nenhuma, "0| "},
    };
    for (const Caso &c : casos) {
        BancoPlanoAntigoEcontas regra{QStringLiteral("B_")};
        regra.transacao = c.transacao;
        const QString r = banco(regra, movimento(c.tipo), QStringLiteral("11112010200"));
        EXPECT_EQ(r.section(QLatin1Char('|'), 3), QString::fromLatin1(c.esperado)) << c.tipo << " " << int(c.transacao);
        EXPECT_EQ(r.section(QLatin1Char('|'), 0, 2), QStringLiteral("001|0000012345|0000987650"));
    }
}

TEST(BancoPlanoAntigo, NothingFoundGivesZerosOrTheRowsAccountsTexts)
{
    const RegistroEcontas nada;
    BancoPlanoAntigoEcontas semCheque{QStringLiteral("B_")};
    semCheque.transacao = TransacaoPlanoAntigoEcontas::SemCheque;
    BancoPlanoAntigoEcontas semConta{QStringLiteral("B_")};
    semConta.porConta = false;
    EXPECT_EQ(banco({QStringLiteral("B_")}, nada, QStringLiteral("11112010200")), QStringLiteral("000|000000000|000000000|0|"));
    EXPECT_EQ(banco(semCheque, nada, QString()), QStringLiteral("000| | |0|"));
    EXPECT_EQ(banco(semConta, nada, QStringLiteral("51213050000")), QStringLiteral("000|000000000|000000000|0|"));
    EXPECT_EQ(banco({QStringLiteral("B_")}, nada, QStringLiteral("11111010000")), QStringLiteral("999|9999999999|9999999999|0|"));
    EXPECT_FALSE(BancoAchadoPlanoAntigoEcontas(nada, QStringLiteral("B_")));
    EXPECT_EQ(ContaBancoPlanoAntigoEcontas(nada, QStringLiteral("B_")), QString(QLatin1String("")));
    EXPECT_TRUE(BancoAchadoPlanoAntigoEcontas(movimento("1"), QStringLiteral("B_")));
    EXPECT_EQ(ContaBancoPlanoAntigoEcontas(movimento("1"), QStringLiteral("B_")), QStringLiteral("11112010000"));
}

TEST(BancoPlanoAntigo, NumbersAreWrittenWithAtLeastTheirDigits)
{
    struct Caso {
        QVariant banco, agencia, conta;
        const char *esperado;
    };
    const Caso casos[] = {
        {1234, 1234567890, QStringLiteral("0012345678901"), "1234|12345678905|123456789010"},
        {7, 0, QStringLiteral("000000123"), "007|0000000005|0000001230"},
        // An account number kept with a separator stays as written.
        {104, 12, QStringLiteral("1234-5"), "104|0000000125|0001234-50"},
    };
    for (const Caso &c : casos) {
        RegistroEcontas d = movimento("1");
        d.define(QStringLiteral("B_AGEBANCO"), c.banco);
        d.define(QStringLiteral("B_AGENUMERO"), c.agencia);
        d.define(QStringLiteral("B_CONNUMERO"), c.conta);
        EXPECT_EQ(banco({QStringLiteral("B_")}, d, QStringLiteral("11112010200")).section(QLatin1Char('|'), 0, 2),
                  QString::fromLatin1(c.esperado));
    }
}

}
