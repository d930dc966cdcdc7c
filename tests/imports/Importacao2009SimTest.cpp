#include "imports/Importacao2009Sim.h"

#include "platform/Database.h"
#include "platform/Handler.h"
#include "TestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedPrompt;

// Every history table a repeated 2009 import clears, by its competence column.
const QStringList TabelasLimpas{
    "SIM_BN983", "SIM_BO981", "SIM_RB982", "SIM_BP980", "SIM_AF959", "SIM_CR956", "SIM_FP958", "SIM_AP951",
    "SIM_IR954", "SIM_RC999", "SIM_AT402", "SIM_DP609", "SIM_EG611", "SIM_EL610", "SIM_AE606", "SIM_BD302",
    "SIM_DX304", "SIM_RX303", "SIM_BR301", "SIM_DA805", "SIM_DT704", "SIM_RT703", "SIM_FA702", "SIM_CA701",
    "SIM_XE615", "SIM_XD614", "SIM_OR608", "SIM_CP605", "SIM_PF613", "SIM_NP604", "SIM_IF603", "SIM_NF602",
    "SIM_LQ612", "SIM_NE601", "SIM_CT513", "SIM_CO511", "SIM_DL507", "SIM_TL506", "SIM_LT505", "SIM_PE502",
    "SIM_LI501", "SIM_MC504", "SIM_CL503", "SIM_TX403", "SIM_TR401", "SIM_AX404", "SIM_CB106", "SIM_CX107",
    "SIM_OD109", "SIM_GE101", "SIM_UG108", "SIM_EP2004", "SIM_PA203", "SIM_PG205", "SIM_DE202", "SIM_RE201",
    "SIM_UO104", "SIM_OR103", "SIM_CF802", "SIM_OS901"};

QString coluna(const QString &tabela)
{
    return tabela.mid(4, 2) + QStringLiteral("_COMPETENCIA");
}

void registra(platform::Database &db, const QString &mesano, const QString &ordem)
{
    db.exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES (:M, '101', :O)"),
            {{QStringLiteral("M"), mesano}, {QStringLiteral("O"), ordem}});
}

} // namespace

TEST(Importacao2009Sim, TheRegisterChecksCompareByYearThenMonth)
{
    const struct {
        QStringList registradas;
        const char *competencia;
        bool segue;
        const char *mensagem;   // "" : none
    } casos[] = {
        {{"022009"}, "012009", false, "022009 - Há Histórico de Competencias Posteriores! "},
        {{"022009"}, "032009", true, ""},
        {{}, "032009", false, "Não Há Histórico SIM da Competencia Anterior ! "},
        {{"012009"}, "032009", false, "Não Há Histórico SIM da Competencia Anterior ! "},
        {{}, "012009", true, ""},
        // December of the year before is earlier, not later.
        {{"122008"}, "012009", true, ""},
        {{"112009"}, "122009", true, ""},
    };
    testing_support::TempDatabase t;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.competencia);
        t.db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
        for (const QString &m : c.registradas)
            registra(t.db(), m, QStringLiteral("23"));
        ScriptedPrompt prompt;
        EXPECT_EQ(platform::runHandler([&] { VerificaCompetencia2009Sim(t.db(), QString::fromUtf8(c.competencia)); }),
                  c.segue);
        EXPECT_EQ(prompt.texts(), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
    }
}

TEST(Importacao2009Sim, ARepeatedImportClearsTheCompetenceOnlyWhenTheUserSaysSo)
{
    testing_support::TempDatabase t;
    platform::Database &db = t.db();
    QStringList cheias;
    // One row of each month per table; the columns a table requires or keys
    // get the month's digit.
    // Referenced tables first: the list runs from the referring ones.
    for (auto t = TabelasLimpas.crbegin(); t != TabelasLimpas.crend(); ++t) {
        const QString &tabela = *t;
        QStringList colunas{coluna(tabela)};
        platform::Query q = db.query(QStringLiteral(
            "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND RDB$NULL_FLAG = 1 "
            "UNION SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S ON "
            "S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE C.RDB$RELATION_NAME = :T2 AND C.RDB$CONSTRAINT_TYPE IN "
            "('PRIMARY KEY', 'UNIQUE')"));
        q.bind({{QStringLiteral("T"), tabela}, {QStringLiteral("T2"), tabela}}).exec();
        while (q.next())
            if (q.value(0).toString() != colunas.first())
                colunas << q.value(0).toString();
        // A table whose rows refer to the registry stays empty; its
        // deletion still runs (a missing column would end the run).
        try {
            for (const char *m : {"022009", "032009"}) {
                QStringList valores{QStringLiteral(":C")};
                for (int i = 1; i < colunas.size(); ++i)
                    valores << QStringLiteral("'%1'").arg(QLatin1Char(m[1]));
                db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tabela, colunas.join(u','), valores.join(u',')),
                        {{QStringLiteral("C"), QString::fromLatin1(m)}});
            }
            cheias << tabela;
        } catch (const std::exception &e) {
            ASSERT_NE(std::string(e.what()).find("FOREIGN KEY"), std::string::npos) << e.what();
        }
    }
    ASSERT_GE(cheias.size(), 40);
    registra(db, QStringLiteral("022009"), QStringLiteral("23"));
    // The month's files, its lock and its payroll rows.
    registra(db, QStringLiteral("032009"), QStringLiteral("23"));
    registra(db, QStringLiteral("032009"), QStringLiteral("S"));
    registra(db, QStringLiteral("032009"), QString());
    const auto contagem = [&db, &cheias](const QString &mesano) {
        QStringList r;
        for (const QString &tabela : cheias)
            r << tabela + u'=' +
                     db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :C").arg(tabela, coluna(tabela)),
                               {{QStringLiteral("C"), mesano}})
                         .toString();
        r << QStringLiteral("SIM_ARQUIVOS=") +
                 db.scalar(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = :C"), {{QStringLiteral("C"), mesano}})
                     .toString();
        return r;
    };
    const QStringList antes = contagem(QStringLiteral("032009"));

    {
        ScriptedPrompt prompt;
        prompt.answer(false);
        EXPECT_FALSE(platform::runHandler([&] { VerificaCompetencia2009Sim(db, QStringLiteral("032009")); }));
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Competência já Importada. Importar novamente??")});
        ASSERT_EQ(prompt.entries().size(), 1u);
        EXPECT_EQ(prompt.entries()[0].kind, ScriptedPrompt::Entry::Question);
        EXPECT_EQ(prompt.entries()[0].caption, QStringLiteral("Confirmação"));
        EXPECT_EQ(prompt.entries()[0].icon, platform::PromptIcon::Question);
        EXPECT_EQ(contagem(QStringLiteral("032009")), antes);
    }
    ScriptedPrompt prompt;
    prompt.answer(true);
    EXPECT_TRUE(platform::runHandler([&] { VerificaCompetencia2009Sim(db, QStringLiteral("032009")); }));
    QStringList vazias;
    for (QString linha : antes)
        vazias << linha.replace(QRegularExpression(QStringLiteral("=\\d+$")), QStringLiteral("=0"));
    EXPECT_EQ(contagem(QStringLiteral("032009")), vazias);
    QStringList previas;
    for (const QString &tabela : cheias)
        previas << tabela + QStringLiteral("=1");
    previas << QStringLiteral("SIM_ARQUIVOS=1");
    EXPECT_EQ(contagem(QStringLiteral("022009")), previas);

    // The competence, no longer registered, asks nothing.
    ScriptedPrompt nada;
    EXPECT_TRUE(platform::runHandler([&] { VerificaCompetencia2009Sim(db, QStringLiteral("032009")); }));
    EXPECT_EQ(nada.texts(), QStringList{});
}
