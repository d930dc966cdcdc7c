/*
 * Exercises two imports that read a month's SIM files, of the 2009 and of the 2010 layout, into
 * the SIM_ history tables. A run checks the register SIM_ARQUIVOS against the competence, clears a
 * repeated month when the user agrees, goes through its steps file by file and ends with a
 * message. The fixtures write small source files into a temporary folder, run the import and
 * compare stored rows, register rows and messages as text. The 2010 fixture extends the 2009 one
 * and shares its database, folder and context. Two further tests compare the derived field layouts
 * with expected definitions.
 */
#include "imports/Importacao2009Sim.h"
#include "imports/FimportaOrcamento.h"

#include "platform/AnsiText.h"
#include "platform/CsvReader.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <memory>
#include <set>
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
    "SIM_UO104", "SIM_OR103", "SIM_CF802", "SIM_OS901", "SIM_VI806"};

// The two characters after SIM_ are the column's prefix: SIM_NE601 gives NE_COMPETENCIA and
// SIM_EP2004 gives EP_COMPETENCIA. SIM_OR608 and SIM_OR103 both give OR_COMPETENCIA, each in its
// own table.
QString coluna(const QString &tabela)
{
    return tabela.mid(4, 2) + QStringLiteral("_COMPETENCIA");
}

// Adds one register row for a month, the trace by which the checks know that it was imported. The
// file code is fixed; the order is what tells a file row from a lock or a payroll row, and a null
// QString is stored as a null.
void registra(platform::Database &db, const QString &mesano, const QString &ordem)
{
    db.exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES (:M, '101', :O)"),
            {{QStringLiteral("M"), mesano}, {QStringLiteral("O"), ordem}});
}

} // namespace

// Each case fills the register, runs the check alone and expects it to pass in silence or to stop
// with one message. A month passes when no later one is registered and the month just before it
// is; January is excused from the second rule. Comparing the codes as plain text would go wrong,
// since 122008 sorts after 012009 although it is the earlier month.
TEST(Importacao2009Sim, TheRegisterChecksCompareByYearThenMonth)
{
    const struct {
        // Months on record before the check runs. An earlier month is not enough: with 012009 on
        // record, 032009 stops because February is lacking.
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
        // The cases share one database, so a month left by the case before would decide this one.
        t.db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
        for (const QString &m : c.registradas)
            registra(t.db(), m, QStringLiteral("23"));
        ScriptedPrompt prompt;
        EXPECT_EQ(platform::runHandler([&] { VerificaCompetencia2009Sim(t.db(), QString::fromUtf8(c.competencia)); }),
                  c.segue);
        EXPECT_EQ(prompt.texts(), *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
    }
}

// Puts one row for February and one for March into as many history tables as will take them,
// registers both months and runs the check for March three times: answered No, answered Yes, and
// once more afterwards. The counts per table show that No changes nothing, that Yes empties March
// alone, and that a cleared month is treated as new.
TEST(Importacao2009Sim, ARepeatedImportClearsTheCompetenceOnlyWhenTheUserSaysSo)
{
    testing_support::TempDatabase t;
    platform::Database &db = t.db();
    // The tables that took a row for both months. The counts below run over these, as the others
    // have nothing to lose.
    QStringList cheias;
    // One row of each month per table; the columns a table requires or keys
    // get the month's digit.
    // Referenced tables first: the list runs from the referring ones.
    for (auto t = TabelasLimpas.crbegin(); t != TabelasLimpas.crend(); ++t) {
        const QString &tabela = *t;
        QStringList colunas{coluna(tabela)};
        // Firebird's system tables tell which columns need a value: those marked NOT NULL and
        // those of a primary or unique key. UNION drops the doubles, since a key column can be in
        // both halves. The names are trimmed because the system columns are padded with blanks,
        // which would end up in the INSERT and spoil the comparison with the competence column.
        platform::Query q = db.query(QStringLiteral(
            "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND RDB$NULL_FLAG = 1 "
            "UNION SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S ON "
            "S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE C.RDB$RELATION_NAME = :T2 AND C.RDB$CONSTRAINT_TYPE IN "
            "('PRIMARY KEY', 'UNIQUE')"));
        q.bind({{QStringLiteral("T"), tabela}, {QStringLiteral("T2"), tabela}}).exec();
        // The competence column is already first in the list with the month as its value; naming
        // it a second time would make the INSERT invalid.
        while (q.next())
            if (q.value(0).toString() != colunas.first())
                colunas << q.value(0).toString();
        // A table whose rows refer to the registry stays empty; its
        // deletion still runs (a missing column would end the run).
        try {
            // The second character of the month, 2 or 3, fills the other columns. One digit fits a
            // narrow text as well as a number, and the two digits keep the rows apart in unique
            // keys. Since each table uses the same digit for a month, a row can also refer to that
            // month's row in a table filled before it.
            for (const char *m : {"022009", "032009"}) {
                QStringList valores{QStringLiteral(":C")};
                for (int i = 1; i < colunas.size(); ++i)
                    valores << QStringLiteral("'%1'").arg(QLatin1Char(m[1]));
                db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tabela, colunas.join(u','), valores.join(u',')),
                        {{QStringLiteral("C"), QString::fromLatin1(m)}});
            }
            // Reached when both inserts went through, so a table in the list has exactly one row
            // for each of the two months, the numbers expected further down.
            cheias << tabela;
        } catch (const std::exception &e) {
            // A foreign key is the one accepted reason to leave a table empty. A wrong table or
            // column name, or a value the column cannot take, fails the test here and shows the
            // database's text.
            ASSERT_NE(std::string(e.what()).find("FOREIGN KEY"), std::string::npos) << e.what();
        }
    }
    // A lower bound on the tables really tested, because the loop above leaves a table out without
    // failing.
    ASSERT_GE(cheias.size(), 40);
    // February has to be registered, or the check for March would stop at the lack of the month
    // before instead of asking its question.
    registra(db, QStringLiteral("022009"), QStringLiteral("23"));
    // The month's files, its lock and its payroll rows.
    registra(db, QStringLiteral("032009"), QStringLiteral("23"));
    registra(db, QStringLiteral("032009"), QStringLiteral("S"));
    registra(db, QStringLiteral("032009"), QString());
    // Gives one text per table, such as SIM_NE601=1, and the register's count at the end. With the
    // table's name in each text, a failed comparison of two lists shows at once which table
    // differs.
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
        // The block ends this prompt before the next is built, so each prompt holds the texts of
        // its own call. The answer is queued before the call that asks.
        ScriptedPrompt prompt;
        prompt.answer(false);
        EXPECT_FALSE(platform::runHandler([&] { VerificaCompetencia2009Sim(db, QStringLiteral("032009")); }));
        // The question is the only text: a No stops the run without a further message.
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
    // Turns each count into the expected zero, SIM_NE601=1 into SIM_NE601=0. The register's March
    // count of 3 becomes 0 as well, so the file row, the lock and the row without an order all
    // have to go. The loop variable is a copy because replace changes the text in place.
    for (QString linha : antes)
        vazias << linha.replace(QRegularExpression(QStringLiteral("=\\d+$")), QStringLiteral("=0"));
    EXPECT_EQ(contagem(QStringLiteral("032009")), vazias);
    QStringList previas;
    // February is the control: one row in each filled table and one in the register, as they were
    // put there.
    for (const QString &tabela : cheias)
        previas << tabela + QStringLiteral("=1");
    previas << QStringLiteral("SIM_ARQUIVOS=1");
    EXPECT_EQ(contagem(QStringLiteral("022009")), previas);

    // The competence, no longer registered, asks nothing.
    ScriptedPrompt nada;
    // February is still on record, so the check passes in silence; had the clearing taken that row
    // too, it would stop here at the lack of the month before.
    EXPECT_TRUE(platform::runHandler([&] { VerificaCompetencia2009Sim(db, QStringLiteral("032009")); }));
    EXPECT_EQ(nada.texts(), QStringList{});
}

namespace {

// A field definition of the import's data sets: name, type ('$' text, '%'
// integer, '&' decimal, ' ' any text) and width.
struct CampoDefinido {
    QString nome;
    QChar tipo;
    // Stays 0 when the definition gives no width, as with numbers and with a text of the blank
    // type.
    int largura = 0;
};
// Splits a definition at its commas and each part at its first colon. C5:$2 becomes the text C5 of
// width 2, C8:% the integer C8 with width 0, and C6, having no colon, gets the blank type.
// Expected and derived definitions both go through here, so the two sides of a comparison follow
// one notation.
std::vector<CampoDefinido> definicao(const QString &texto)
{
    std::vector<CampoDefinido> r;
    for (const QString &parte : texto.split(u',')) {
        const QString nome = parte.section(u':', 0, 0), formato = parte.section(u':', 1);
        // The empty format has to be handled first, since the last branch reads the format's first
        // character.
        if (formato.isEmpty())
            r.push_back({nome, u' ', 0});
        else if (formato.startsWith(u'$'))
            r.push_back({nome, u'$', formato.mid(1).toInt()});
        else
            r.push_back({nome, formato.at(0), 0});
    }
    return r;
}

} // namespace

// The 2009 data sets of the import window against the layouts derived from
// the 2009 writers' column tables (and the tables of the kinds the 2009 run
// does not write). RE, EP and AT have no source fields in the 2009 lines;
// TL reads the nine fields it stores. A text column is at least as wide as
// its field; the fields after the layout's last are not read.
TEST(Importacao2009Sim, EachKindReadsItsDataSetsFields)
{
    // One entry per kind, in the notation definicao reads; a field's place in the text is its
    // place in the line. The key is the file prefix, except for the kind stored in SIM_OR608,
    // which goes by OR608 because OR already stands for the organs.
    const std::map<QString, const char *> esperadas{
        {"OR", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6,C7:$14,C8:$255,C9:$8,C10:$11,C11:$11,C12:$50,C13:$6"},
        {"UO", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$2,C7,C8:$255,C9:$6"},
        {"RE", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$15,C7:$120,C8:&,C9:$6"},
        {"DE", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$8,C7:$120,C8:&,C9:$6"},
        {"PG", "C1:$3,C2:$3,C3:%,C4:$4,C5:$120,C6:$6"},
        {"PA", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$2,C7:$3,C8:$4,C9:$1,C10:$3,C11:$4,C12:$1,C13:$120,C14:$255,C15:&,"
               "C16:$6"},
        {"EP", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$2,C7:$3,C8:$4,C9:$1,C10:$3,C11:$4,C12:$8,C13:&,C14:$6"},
        {"GE", "C1:$3,C2:$3,C3:%,C4:&,C5:$2,C6:$2,C7:$11,C8:$1,C9:$1,C10:$10,C11:%,C12:%,C13:$40,C14:%,C15:$2,C16:%"},
        {"CB", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$4,C7:$6,C8:$10,C9:%,C10:%,C11:&"},
        {"XC", "C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$60,C7:&"},
        {"UG", "C1:$3,C2:$3,C3:%,C4:%,C5:$2,C6:$2,C7:%,C8:%,C9,C10:%,C11:$10"},
        {"OD", "C1:$3,C2:$3,C3:%,C4:%,C5:$2,C6:$2,C7:%,C8:$11,C9:$1,C10:$1,C11:$10,C12:%,C13:%,C14:$40,C15:%,C16:$2"},
        {"BR", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$12,C7:%,C8:$1,C9:&,C10:&,C11:&,C12:&,C13:&"},
        {"BD", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$2,C7:$3,C8:$4,C9:$1,C10:$3,C11:$4,C12:$8,C13:%,C14:$1,C15:&,C16:&,"
               "C17:&,C18:&,C19:&,C20:&,C21:&,C22:&,C23:&,C24:&,C25:&,C26:&,C27:&,C28:&,C29:&,C30:&,C31:&,C32:&,C33:&,"
               "C34:&,C35:&,C36:&,C37:&"},
        {"RX", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:%,C8:$1,C9:&,C10:&,C11:&,C12:&"},
        {"DX", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:%,C8:$1,C9:&,C10:&,C11:&,C12:&"},
        {"TR", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$12,C7:$8,C8:%,C9:%,C10:&,C11:$255,C12:$1,C13:$25,C14:$60,C15:$4,"
               "C16:$6,C17:$10,C18:$20,C19:%,C20:%,C21:$6"},
        {"AT", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$15,C7:$8,C8:%,C9:%,C10:%,C11:$1,C12:&,C13:$255"},
        {"TX", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:%,C10:&,C11:$255,C12:$1,C13:$25,C14:$60,C15:$4,"
               "C16:$6,C17:$10,C18:$20,C19:%,C20:$1"},
        {"AX", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:%,C10:%,C11:$1,C12:&,C13:$255"},
        {"CL", "C1:$3,C2:$3,C3:$11,C4:%,C5:$2,C6:$15,C7:$1,C8:%,C9:$15"},
        {"MC", "C1:$3,C2:$3,C3:$11,C4:%,C5:$2,C6:$11,C7:$60,C8:$255,C9:$11,C10:$1,C11:%,C12:%"},
        {"LI", "C1:$3,C2:$3,C3:%,C4:$15,C5:$5,C6:%,C7:$1,C8:$1,C9:$512,C10:&,C11:&,C12:$11,C13:%,C14:$2,C15:$11,"
               "C16:$60"},
        {"PE", "C1:$3,C2:$3,C3:%,C4:$15,C5:$2,C6:$1,C7:$255,C8:%"},
        {"LT", "C1:$3,C2:$3,C3:%,C4:$15,C5:$1,C6:$25,C7:$60,C8:$255,C9:$11,C10:$8,C11:$30,C12:$2"},
        {"TL", "C1:$3,C2:$3,C3:%,C4:$15,C5:%,C6:$255,C7:$1,C8:$25,C9:&"},
        {"DL", "C1:$3,C2:$3,C3:%,C4:$15,C5:%,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,C15:&"},
        {"CO", "C1:$3,C2:$3,C3:$11,C4:$15,C5:%,C6:$1,C7:$2,C8:$15,C9:%,C10:%,C11:%,C12:$255,C13:&,C14:%,C15:$1,"
               "C16:$4,C17:%"},
        {"CT", "C1:$3,C2:$3,C3:$11,C4:$15,C5:%,C6:$1,C7:$25,C8:$60,C9:$255,C10:$11,C11:$8,C12:$30,C13:$2"},
        {"NE", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:$2,C10:$3,C11:$4,C12:$1,C13:$3,C14:$4,C15:$8,C16:$1,"
               "C17:$510,C18:&,C19:&,C20:&,C21:$11,C22:$15,C23:%,C24:$15,C25:%,C26:$1,C27:$1,C28:$25,C29:$60,"
               "C30:$255,C31:$11,C32:$8,C33:$30,C34:$2,C35:%,C36:$1,C37:$4,C38:$11"},
        {"LQ", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:%,C10:$40,C11:$3,C12:&,C13:%,C14:$2,C15:%,C16:&"},
        {"NF", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:$1,C10:$15,C11:%,C12:$2,C13:$10,C14:$10,C15:$255,"
               "C16:%,C17:$16,C18:$2,C19:%,C20:&,C21:&,C22:&,C23:&,C24:&,C25:%,C26:$15,C27:$44,C28:$50"},
        {"IF", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:$1,C10:$15,C11:$4,C12:$510,C13:$10,C14:&,C15:&,"
               "C16:&,C17:$8"},
        {"NP", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:%,C11:$8,C12:%,C13:&,C14:&,C15:$11,C16:$40"},
        {"PF", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:%,C11:$2,C12:%,C13:&,C14:&"},
        {"CP", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:$4,C11:$6,C12:$10,C13:$20,C14:%,C15:%,C16:&,"
               "C17:%"},
        {"AE", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$8,C9:%,C10:%,C11:$1,C12:$255,C13:&,C14:&,C15:&"},
        {"OR608", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$1,C9:$2,C10:%,C11:%,C12:&,C13:$255"},
        {"DP", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:%,C11:%,C12:&,C13:$1"},
        {"EL", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:%,C10:%,C11:$40,C12:$255"},
        {"EG", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:%,C11:%,C12:$40,C13:$255"},
        {"XD", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$4,C8:$6,C9:$10,C10:$20,C11:%,C12:$8,C13:%,C14:&,C15:&,C16:%,"
               "C17,C18:$6"},
        {"XE", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$4,C8:$6,C9:$10,C10:$20,C11:%,C12:%,C13:$40,C14:$255"},
        {"CA", "C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,C15:%,C16:$10,"
               "C17:$10,C18:$1,C19:$4,C20:&,C21:&,C22:&,C23:&"},
        {"FA", "C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,C15:&"},
        {"RT", "C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,C15:%,C16:$10,"
               "C17:$1,C18:&"},
        {"DT", "C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,C15:%,C16:&"},
        {"CF", "C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$60,C7:$15,C8:$255,C9:%,C10:%,C11:&,C12:$4,C13:$6,C14:$10,C15:&"},
        {"DA", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$11,C7:$10,C8:%,C9:%,C10:$255,C11:$40,C12:$2,C13:%,C14:$10,C15:&,"
               "C16:&,C17:&,C18:%,C19:$8,C20:$3,C21:$8"},
        {"VI", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:%,C8:%,C9:&,C10:$512"},
        // OS: the 2009 writer's 25 fields, as the 2010 layout reads them.
        {"OS", "C1:$3,C2:$3,C3:%,C4:$1,C5:$4,C6:%,C7:$2,C8:$2,C9:$510,C10:$1,C11:%,C12:&,C13:$25,C14:$15,C15:$40,"
               "C16:$11,C17:%,C18:$25,C19:$60,C20:$25,C21:$11,C22:$255,C23:$8,C24:$2,C25:$2"},
        {"AP", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$11,C7:$1,C8:$1,C9:$10,C10:$1,C11:%,C12:$1,C13:$10,C14:%,C15:%,C16:%,"
               "C17:$15,C18:$1,C19:$1,C20:$1,C21:$6,C22:$2,C23:%,C24:$13,C25:$10,C26:$15,C27:$1,C28:$1,C29:$1,"
               "C30:$40,C31:$40,C32:$40,C33:$255,C34:$11,C35:%,C36:%,C37:%,C38:%,C39:$11"},
        {"FP", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$1,C8:%,C9:%,C10:&,C11:&,C12:&"},
        {"IR", "C1:$3,C2:$3,C3:%,C4:$1,C5:$150,C6:$1,C7:$10,C8:%,C9:%,C10:$10,C11:%,C12,C13:$1,C14:%"},
        {"CR", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$11,C7:$1,C8:$1,C9:$10,C10:%,C11:$10,C12:$1,C13:%,C14:%,C15:%"},
        {"AF", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$2,C8:%,C9:$11,C10:$1,C11:$1,C12:$10,C13:%,C14:&,C15:$1"},
        {"BP", "C1:$3,C2:$3,C3:$20,C4:%,C5:%,C6:$510,C7:%,C8:%,C9:%,C10:$2,C11:$2,C12:$11,C13:$1,C14:$1,C15:$10,C16:&"},
        {"BN", "C1:$3,C2:$3,C3:$20,C4:%,C5:$2,C6:$2,C7:%,C8:$8,C9:%"},
        {"BO", "C1:$3,C2:$3,C3:$20,C4:%,C5:%,C6:%,C7:$2,C8:$2,C9:$11,C10:$1,C11:$1,C12:$10"},
        {"RB", "C1:$3,C2:$3,C3:$20,C4:%,C5:%,C6:%,C7:$2,C8:$2,C9:$11,C10:$1,C11:$1,C12:$10,C13:$1,C14:&,C15:$255"},
    };
    // Columns narrower than their field, whose text is cut (the organ's
    // address, the unit's kind of administration, the revenue's rubric, the
    // procurement kinds' and the creditor's documents and addresses), and a
    // number column read as a text (RP's sequence).
    const std::set<std::pair<QString, QString>> estreitas{
        {"OR", "C8"}, {"UO", "C8"}, {"RE", "C6"}, {"PE", "C7"}, {"LT", "C6"}, {"LT", "C8"}, {"TL", "C6"},
        {"TL", "C8"}, {"CT", "C7"}, {"CT", "C9"}, {"NE", "C28"}, {"OR608", "C9"}};
    testing_support::TempDatabase t;
    const std::vector<TipoHistoricoSim> tipos = TiposHistorico2009Sim(t.db(), QStringLiteral("032009"));
    // Equal numbers here and a known key for each kind below mean that no kind lacks an
    // expectation and no expectation lacks a kind, provided that no two kinds share a key.
    ASSERT_EQ(tipos.size(), esperadas.size());
    for (const TipoHistoricoSim &tipo : tipos) {
        const QString chave = tipo.tipo.tabela == QLatin1String("SIM_OR608") ? QStringLiteral("OR608") : tipo.tipo.prefixo;
        SCOPED_TRACE(chave.toStdString());
        ASSERT_TRUE(esperadas.count(chave));
        const auto esperada = definicao(QString::fromUtf8(esperadas.at(chave)));
        const auto derivada = definicao(DefinicaoCamposSim(tipo.tipo.campos, tipo.perfil));
        // Fields a kind leaves unread at the end of its line are not in the derived definition,
        // they are only counted in camposNaoLidos. Derived and unread fields together must make up
        // the expected line. The cast keeps the sum unsigned, like the size it is compared with.
        EXPECT_EQ(derivada.size() + std::size_t(tipo.tipo.camposNaoLidos), esperada.size())
            << DefinicaoCamposSim(tipo.tipo.campos, tipo.perfil).toStdString();
        // The expectation above reports a difference but does not stop the test; without this
        // guard the loop would index past the expected fields.
        if (derivada.size() > esperada.size())
            continue;
        for (std::size_t i = 0; i < derivada.size(); ++i) {
            SCOPED_TRACE(esperada[i].nome.toStdString());
            EXPECT_EQ(derivada[i].nome, esperada[i].nome);
            // A text with a width and one of the blank type count as the same type. Numbers have
            // to match exactly, so an integer derived as a decimal is caught in the other branch.
            if (esperada[i].tipo == u'$' || esperada[i].tipo == u' ') {
                EXPECT_TRUE(derivada[i].tipo == u'$' || derivada[i].tipo == u' ');
                const bool maisEstreita = estreitas.count({chave, esperada[i].nome});
                // The width is compared only where it can be judged: the expected field has one,
                // the field goes to a column, and the pair is not in estreitas. A wider column
                // passes, as nothing is lost in it. RE's C7, for example, needs room for 120
                // characters, while RE's C6 is listed and may have less than its 15.
                if (esperada[i].tipo == u'$' && !tipo.tipo.campos[i].coluna.isEmpty() && !maisEstreita) {
                    EXPECT_GE(derivada[i].largura, esperada[i].largura);
                }
            } else {
                EXPECT_EQ(derivada[i].tipo, esperada[i].tipo);
            }
        }
    }
}

namespace {

// Base of the import tests: a database with one entity and four units, and an empty folder as the
// import's source. A test usually writes files with fonte or copia, registers the month before,
// calls importa and reads back with linhas, registro or conta. What a test sets in ctx stays for
// its next run, because all runs of a test share that context.
class Importacao2009 : public ::testing::Test {
protected:
    Importacao2009()
    {
        // The entity has type 1 here. Tests for a chamber change it to 3, and then payroll items
        // are stored without a register row.
        db().runScript(QStringLiteral("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTGOVERNO) VALUES "
                                      "(1, 'PREFEITURA', 1, 1);"));
        // The units the history's rows refer to.
        for (const char *u : {"0101", "0102", "0201", "0202"})
            db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES (:O, :U)"),
                      {{QStringLiteral("O"), QString::fromLatin1(u).left(2)}, {QStringLiteral("U"), QString::fromLatin1(u).mid(2)}});
        pasta = raiz.path() + QStringLiteral("/origem");
        QDir().mkpath(pasta);
        ctx.pasta = pasta;
    }

    platform::Database &db() { return t.db(); }
    bool importa(const QString &competencia)
    {
        // The competence is the one setting made per call. Whether the budget setting is on comes
        // from ctx.orcamento as the test left it. The result is false when an error or a No ended
        // the run, and the texts shown are in the prompt the test built last.
        ctx.competencia = competencia;
        return platform::runHandler([&] { Importa2009Sim(ctx, db()); });
    }
    // A source file of the folder; windows-1252, CR LF (no lines: none).
    void fonte(const QString &nome, const QStringList &linhas)
    {
        // An older file of that name is removed first, so a call with no lines takes a file out of
        // the folder, and a second call replaces the lines instead of adding to them.
        const QString caminho = QDir(pasta).filePath(nome);
        QFile::remove(caminho);
        if (!linhas.isEmpty())
            platform::writeAnsiLines(caminho, linhas);
    }
    // Copies a hand-written fixture under its first eight characters and its extension,
    // CB200903.BAS for example. QFile::copy does not overwrite, so a file already there is removed
    // first. A failed copy leaves this helper alone: the calling test goes on without the file.
    void copia(const QString &pastaFixture, const QString &nome)
    {
        const QString origem = testing_support::fixturePath(pastaFixture + u'/' + nome);
        QFile::remove(QDir(pasta).filePath(nome.left(12)));
        ASSERT_TRUE(QFile::copy(origem, QDir(pasta).filePath(nome.left(8) + nome.mid(nome.lastIndexOf(u'.')))));
    }
    QStringList linhas(const QString &consulta)
    {
        return testing_support::linhasTextoConsulta(t.db(), consulta);
    }
    // Sorting by RDB$DB_KEY, the row's physical position in Firebird, stands in for the order of
    // writing; the table is asked for no column that gives it. A row reads code, file, name,
    // block, order, lines, sum and governo: 601|NE200903.DCD|NOTAS DE EMPENHOS|B|23|2|350,50|- is
    // two lines worth 350.50 without a governo. A null shows as a dash and an empty text as
    // nothing, a difference the expected rows depend on.
    QStringList registro(const QString &mesano)
    {
        return linhas(QStringLiteral("SELECT CODARQ, ARQUIVO, NOME, BLOCO, ORDEM, LINHAS, SOMATORIO, GOVERNO FROM "
                                     "SIM_ARQUIVOS WHERE MESANO = '%1' ORDER BY RDB$DB_KEY")
                          .arg(mesano));
    }
    // The default condition is true for each row, which counts the whole table. Both arguments go
    // into the SQL as they are, so they have to be valid SQL text.
    int conta(const QString &tabela, const QString &condicao = QStringLiteral("1 = 1"))
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, condicao)).toInt();
    }

    testing_support::TempDatabase t;
    testing_support::TempRoot raiz;
    ContextoHistoricoSim ctx;
    QString pasta;
};

// The blank at the end belongs to the message, and the comparisons are exact. The monthly runs of
// 2010 end with the same text.
const QString Sucesso2009 = QStringLiteral("Arquivos do Sim Importados com Sucesso! ");

} // namespace

// The files the 2009 writers write (their hand-written expected files) come
// back line for line into their tables, without GOVERNO, each taken line
// counted in its register row.
TEST_F(Importacao2009, ReadsBackTheFilesOfThe2009Writers)
{
    // One folder of fixtures per case, with the month its files belong to. The months do not rise
    // from case to case, so the loop rebuilds the register each time instead of letting it grow.
    const struct {
        const char *pasta;
        const char *competencia;
        QStringList arquivos;
    } casos[] = {
        {"sim/legacy/cadastro2009", "032009", {"CB200903.BAS", "GE200903.BAS", "OD200903.BAS", "UG200903.BAS",
                                               "XC200903.BAS"}},
        {"sim/legacy/receita2009", "032009", {"AT200903.DCR", "TR200903.DCR", "TX200903.DCR"}},
        {"sim/legacy/licitacao2009", "042009", {"CL200904.LCO", "CO200904.LCO", "CT200904.LCO", "DL200904.LCO",
                                                "LI200904.LCO", "LT200904.LCO", "MC200904.LCO", "PE200904.LCO",
                                                "TL200904.LCO"}},
        {"sim/legacy/orcamento2009", "052009", {"CF200905.OUT", "DE200905.ORC", "EP200905.ORC", "OR200905.BAS",
                                                "PA200905.ORC", "PG200905.ORC", "RE200905.ORC", "UO200905.BAS"}},
        {"sim/legacy/obras2009", "032009", {"OS200903.OSE"}},
        {"sim/legacy/despesa2009", "062009", {"AE200906.DCD", "CP200906.DCD", "EG200906.DCD", "EL200906.DCD",
                                              "IF200906.DCD", "LQ200906.DCD", "NE200906.DCD", "NF200906.DCD",
                                              "NP200906.DCD", "PF200906.DCD", "RP200906.DCD", "XD200906.DCD"}},
    };
    // The appropriations of the tenders' links: two of one tender.
    db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTNUMEROPROJETO, DOTELEMENTO) "
                             "VALUES (7, '02', '01', '12361000120010000', '33903000')"));
    // The project number runs six codes together: 12, 365, 0002, 1, 002 and 0000. A tender's line
    // finds its appropriation by such keys and stores the reduced code, here 7 or 8, which the
    // last check of this test reads back.
    db().exec(QStringLiteral("INSERT INTO DOTACOES (DOTREDUZIDO, DOTCODORGAO, DOTCODUNIDADE, DOTNUMEROPROJETO, DOTELEMENTO) "
                             "VALUES (8, '02', '01', '12365000210020000', '44905200')"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pasta);
        const QString competencia = QString::fromLatin1(c.competencia);
        // The month before the competence: 042009 gives 4 - 1 = 3, padded to 03, and so 032009. A
        // January would give 00, but none of the cases is one.
        const QString anterior = QStringLiteral("%1").arg(competencia.left(2).toInt() - 1, 2, 10, QLatin1Char('0')) +
                                 competencia.mid(2);
        // The register has to start empty. Two March cases follow each other, and the second would
        // meet the question about a repeated month; after the May case comes March again, which
        // would be refused as long as April is on record.
        db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
        db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES (:M, '101', '2')"),
                  {{QStringLiteral("M"), anterior}});
        // Several cases belong to March, so files left in the folder would be read again with the
        // next of them and stored a second time.
        for (const QString &f : QDir(pasta).entryList(QDir::Files))
            QFile::remove(QDir(pasta).filePath(f));
        for (const QString &f : c.arquivos)
            copia(QString::fromLatin1(c.pasta), f);
        // The budget writer's file holds a unit of an organ it does not send
        // (its refusal case), which the organs' key refuses here.
        if (QFile::exists(QDir(pasta).filePath(QStringLiteral("UO200905.BAS")))) {
            QStringList uo = platform::readAnsiLines(QDir(pasta).filePath(QStringLiteral("UO200905.BAS")));
            uo.removeIf([](const QString &l) { return l.contains(QLatin1String("\"09\"")); });
            // The shortened file goes back into the folder, so the count taken from it further
            // down leaves those lines out as well.
            fonte(QStringLiteral("UO200905.BAS"), uo);
        }
        ScriptedPrompt prompt;
        ASSERT_TRUE(importa(competencia)) << prompt.texts().join(u'\n').toStdString();
        EXPECT_EQ(prompt.texts(), QStringList{Sucesso2009});
        for (const QString &f : c.arquivos) {
            SCOPED_TRACE(f.toStdString());
            // Works out from the source file what the import should store. Fields are numbered
            // from 1 here, and a line is taken when its first field has exactly three characters;
            // each comparison adds 1 or 0.
            const platform::CsvFile arquivo = platform::CsvFile::read(QDir(pasta).filePath(f));
            int tomadas = 0;
            for (int i = 0; i < arquivo.size(); ++i)
                tomadas += arquivo.text(i, 1).size() == 3;
            // Without a line to take, 0 stored rows would equal 0 taken ones and prove nothing.
            ASSERT_GT(tomadas, 0);
            const QString prefixo = f.left(2);
            QString tabela, colunaCompetencia;
            // Table and competence column come from the kinds the import itself uses. The files
            // named RP are stored in SIM_OR608, so that kind is also recognised by its table.
            for (const TipoHistoricoSim &k : TiposHistorico2009Sim(db(), competencia))
                if (k.tipo.prefixo == prefixo || (prefixo == QLatin1String("RP") && k.tipo.tabela == QLatin1String("SIM_OR608"))) {
                    tabela = k.tipo.tabela;
                    colunaCompetencia = prefixo == QLatin1String("OR") ? QStringLiteral("OR_COMPETENCIA") : k.tipo.colunaCompetencia;
                }
            ASSERT_FALSE(tabela.isEmpty());
            // Organs are stored for the year and not for the month: those of the file for 052009
            // are found under 002009.
            const QString comp = prefixo == QLatin1String("OR") ? QStringLiteral("00") + competencia.mid(2) : competencia;
            EXPECT_EQ(conta(tabela, QStringLiteral("%1 = '%2'").arg(colunaCompetencia, comp)), tomadas) << tabela.toStdString();
            // (A procurement table's GOVERNO defaults to 0.)
            if (db().columnExists(tabela, QStringLiteral("GOVERNO"))) {
                // Compared with a null, the condition is not true, so rows without a GOVERNO are
                // not counted either; both a null and the default 0 pass.
                EXPECT_EQ(conta(tabela, QStringLiteral("GOVERNO <> 0")), 0);
            }
        }
        EXPECT_EQ(conta(QStringLiteral("SIM_ARQUIVOS"), QStringLiteral("GOVERNO IS NOT NULL")), 0);
    }
    // Tender 0041 has a line for each of the two appropriations and 0042 one for the first, so
    // each line had to find its own appropriation.
    EXPECT_EQ(linhas(QStringLiteral("SELECT DL_NUMERO, DL_DOTACAO, DL_VALOR FROM SIM_DL507 ORDER BY DL_NUMERO, DL_VALOR")),
              (QStringList{"0041|8|250.75", "0041|7|500", "0042|7|100"}));
}

namespace {

QString q(const char *linha)
{
    return QString::fromUtf8(linha);
}

// The appropriation fields of the credit and reallocation lines.
const char *const Dotacao = R"("02","01","04","122","0001","2","001","0000","31900000")";

} // namespace

// One competence of hand-written files: the rows each kind stores and the
// register rows of the 2009 register, in the steps' order.
TEST_F(Importacao2009, ImportsACompetenceWithTheRegisterRowsOfItsSteps)
{
    // With February on record the import of March passes the register check.
    db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('022009', '101', '2')"));
    fonte(QStringLiteral("OR200903.BAS"),
          {q(R"("103","027",200900,"02","01","PREFEITURA","11222333000144","RUA A, 1","62000000","08533331111","08533332222","pm@x.br")")});
    fonte(QStringLiteral("UO200903.BAS"), {q(R"("104","027",200900,"02","01","02","SECRETARIA","D")")});
    copia(QStringLiteral("sim/legacy/cadastro2009"), QStringLiteral("CB200903.BAS"));
    fonte(QStringLiteral("BR200903.BAL"),
          {q(R"("301","027",200900,"02","01","111204000000",200903,"M",1000.00,0.00,0.00,150.00,450.00)")});
    copia(QStringLiteral("sim/legacy/receita2009"), QStringLiteral("TR200903.DCR"));
    // %1 is the commitment's number and %2 its value. The two good lines make 250.50 + 100.00 =
    // 350.50, the sum in the register row. The third line of the file has two fields and 36
    // commas, thus all 38 fields of the layout, so it can be passed over for nothing but its
    // four-character code.
    const QString empenho = q(R"("601","027",200900,"02","01",20090305,"%1",200903,"10","301","0012","2","015","0001",)"
                              R"("33903000","O","COMPRA DE MATERIAL",1000.00,%2,749.50,"","",0,"",0,"","2",)"
                              R"("12345678901","FORNECEDOR A","RUA X","","62000000","CIDADE","CE",0,"","","12345678909")");
    // A line whose first field is not three characters long is no record.
    fonte(QStringLiteral("NE200903.DCD"), {empenho.arg(q("00000001"), q("250.50")), empenho.arg(q("00000002"), q("100.00")),
                                           q(R"("6010","027")") + QString(36, u',')});
    fonte(QStringLiteral("LQ200903.DCD"),
          {q(R"("612","027",200900,"02","01",20090305,"00000001",20090310,200903,"JOSE","001",250.50,0,"",0,0.00)")});
    fonte(QStringLiteral("NF200903.DCD"),
          {q(R"("602","027",200900,"02","01",20090305,"00000001",20090310,"1","123",200903,"A","1","B","1",20090101,)"
             R"("123456","CE",20090305,250.50,0.00,250.50,0.00,0.00,1,"PROT1","CHAVE1","VERIF1")")});
    fonte(QStringLiteral("XE200903.DCD"),
          {q(R"("615","027",200900,"02","01",1001,"0001","1234","12345","DOC1",20090310,200903,"JOSE","ESTORNO")")});
    // A credit of kind S with 100.00 and 50.00 in the first two of its four amounts. The register
    // shows the 150,00 as a total and again under the kind, then splits it by cover into 100,00
    // and 50,00. The two amounts of zero get no row.
    fonte(QStringLiteral("CA200903.CRD"),
          {q(R"("701","027",200900,20090305,1,%1,200903,"LEI1","DEC1","S","0100",100.00,50.00,0.00,0.00)").arg(q(Dotacao))});
    // DT without RT.
    fonte(QStringLiteral("DT200903.CRD"), {q(R"("704","027",200900,20090305,1,%1,200903,75.25)").arg(q(Dotacao))});
    fonte(QStringLiteral("VI200903.OUT"), {q(R"("806","027",200900,"02","01",1001,20090310,200903,10.50,"VARIACAO")")});
    fonte(QStringLiteral("OS200903.OSE"),
          {q(R"("901","027",20090301,"1","0001",200900,"02","01","PONTE","1",20091231,50000.00,"REG1",)"
             R"("CREA1","ENG","12345678901",20090301,"12345678000199","EMPRESA","REGE","8533330000","RUA E","62000000",)"
             R"("CIDADE","CE")")});
    fonte(QStringLiteral("AP200903.CPF"),
          {q(R"("951","027",200900,"02","01","12345678901","1","1","EXP1","1",20090101,"1","AMP1",20090101,20090102,)"
             R"(20090103,"MAT1","1","1","1","123456","01",40,"1234567","SSP","TE1","1","1","M","JOSE","MARIA","JOAO",)"
             R"("RUA A","85999999999",19800101,0,200903,1,"11122233344")")});
    // All amounts are zero, and the register still gets the text 0,00: a payroll sheet registers
    // its sum even when there is nothing in it.
    fonte(QStringLiteral("FP200903.CPF"), {q(R"("958","027",200900,"02","01",200903,"1",20090330,200903,0.00,0.00,0.00)")});
    // The twelfth field, the date of publication, stands in quotes here and is stored as 20090102
    // like the unquoted dates.
    fonte(QStringLiteral("IR200903.CPF"),
          {q(R"("954","027",7,"1","SALARIO","1","LEI1",20090101,20090102,"NORMA1",20090101,"20090102","1",200903)")});
    // An agent of the payroll with no agent of its key: refused, its value
    // still in the total.
    fonte(QStringLiteral("AF200903.CPF"),
          {q(R"("959","027",200900,"02","01",200903,"1",20090330,"99999999999","1","1","EXP9",8,250.00,"1")")});

    ScriptedPrompt prompt;
    std::vector<std::pair<QString, QString>> rotulos;
    std::vector<int> geral;
    // What a window would show as title and step is collected here and looked up at the end
    // through mostrado. The vectors outlive the run, which is over when importa returns.
    ctx.mostraArquivo = [&](const QString &titulo, const QString &passo) { rotulos.emplace_back(titulo, passo); };
    ctx.progressoGeral = [&](int p) { geral.push_back(p); };
    ASSERT_TRUE(importa(QStringLiteral("032009"))) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso2009});
    // The gauge of files: 0, then 66 steps, full at the end.
    ASSERT_EQ(geral.size(), 67u);
    EXPECT_EQ(geral.back(), 100);

    // The organ goes under 002009, the year alone, while the unit below goes under the month.
    EXPECT_EQ(linhas(QStringLiteral("SELECT OR_CODIGO_ORGAO, OR_NOME, OR_COMPETENCIA FROM SIM_OR103")),
              QStringList{"02|PREFEITURA|002009"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT UO_CODIGO_UNIDADE, UO_TIPO_ADM, UO_COMPETENCIA FROM SIM_UO104")),
              QStringList{"01|D|032009"});
    // The brackets tell an empty text from a null: with a null the whole concatenation would be
    // null and read back as a dash. DISTINCT folds the rows of the file into one, so a single
    // differing row would show as a second line.
    EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT '[' || TPENVIO || ']' FROM SIM_CB106")), QStringList{"[]"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT BR_CODIGO_RUBRICA, TPENVIO, BR_ARECADADO_MES FROM SIM_BR301")),
              QStringList{"111204000000|M|150"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT TR_CODIGO_RUBRICA FROM SIM_TR401 ORDER BY TR_NUMERO_TALAO")),
              (QStringList{"1112020000", "1722010000", "1999999999"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT NF_SERIE_SELO_TRANSITO, NF_CHAVE_ELETRONICA, NF_COMPETENCIA, "
                                    "NF_CHAVE_VERIFICACAO FROM SIM_NF602")),
              QStringList{"A|CHAVE1|032009|VERIF1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT XE_CONTADOR, XE_JUSTIFICATIVA, XE_COMPETENCIA FROM SIM_XE615")),
              QStringList{"JOSE|ESTORNO|032009"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT DT_VALOR_REMANEJADO, DT_COMPETENCIA FROM SIM_DT704")),
              QStringList{"75.25|032009"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT VI_CODIGO_CONTA_EXTRA, VI_VALOR, VI_HISTORICO, VI_COMPETENCIA FROM SIM_VI806")),
              QStringList{"1001|10.5|VARIACAO|032009"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT OS_DESCRICAO, OS_TIPO_EXECUCAO, OS_UF_EMPRESA, OS_CEI, OS_COMPETENCIA "
                                    "FROM SIM_OS901")),
              QStringList{"PONTE|1|CE|-|032009"});
    // AP: C25 not read, the issue date 0, no programme nor PIS/PASEP.
    EXPECT_EQ(linhas(QStringLiteral("SELECT AP_RG, AP_DATA_EXP_RG, AP_ORGAO_EXP_RG, AP_TE, AP_DATA_REFERENCIA, "
                                    "AP_TIPO_PROGRAMA, AP_PIS_PASEP, AP_COMPETENCIA FROM SIM_AP951")),
              QStringList{"1234567|0|-|TE1|200903|-|-|032009"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT IR_ITEM, IR_DATA_PUBLIC_NORMA FROM SIM_IR954")), QStringList{"7|20090102"});
    EXPECT_EQ(conta(QStringLiteral("SIM_AF959")), 0);

    // The rows stand in the order of the steps, not in that of the files written above, and organs
    // and units have none. Some steps add rows without a file: 231Folha after the liquidations,
    // kind and cover after the credits. Sums are texts with a decimal comma; a dash means a null
    // sum, and the empty sums belong to payroll kinds that have no amount.
    EXPECT_EQ(registro(QStringLiteral("032009")),
              (QStringList{"106|CB200903.BAS|CONTAS BANCARIAS|A|2|3|-|-",
                           "301|BR200903.BAL|BALANCETE DAS RECEITAS ORÇAMENTÁRIAS|B|14|1|150,00|-",
                           "401|TR200903.DCR|TALÕES DE RECEITA ORÇAMENTÁRIA|B|23|3|530,00|-",
                           "601|NE200903.DCD|NOTAS DE EMPENHOS|B|23|2|350,50|-",
                           "612|LQ200903.DCD|LIQUIDAÇÕES|B|23 Total|1|250,50|-",
                           "-|-|-|B|231Folha|-|-|-",
                           "602|NF200903.DCD|NOTAS FISCAIS|B|23|1|250,50|-",
                           "615|XE200903.DCD|DESPESAS ESTRA-RÇAMENTÁRIAS|B|23|1|-|-",
                           "701|CA200903.CRD|ABERTURA DE CRÉDITOS ADICONAIS|B|24 Crédito Total|1|150,00|-",
                           "-|-|-|B|240Suplementar|-|150,00|-",
                           "-|-|-|B|242Superavit|-|100,00|-",
                           "-|-|-|B|243Por Excesso|-|50,00|-",
                           "704|DT200903.CRD|DESTINO DE REMANEJAMENTO, TRANSPOSIÇÃO E REMANEJAMENTO|B|23|1|-|-",
                           "806|VI200903.OUT|VARIAÇÕES INDEPENDENTES|B|23|1|-|-",
                           "951|AP200903.CPF|AGENTES PUBLICOS|B|3|1||-",
                           "958|FP200903.CPF|FOLHAS DE PAGAMNETO|B|3|1|0,00|-",
                           "954|IR200903.CPF|ÍTENS REMUNERATORIOS|B|3|1||-",
                           "959|AF200903.CPF|AGENTES DA FOLHA DE PAGAMNETO|B|3|1|250,00|-"}));
    // The labels: OS and the steps of no file.
    const auto mostrado = [&rotulos](const char *titulo, const char *passo) {
        // Counts how often a title was shown together with a step, so the checks can tell a label
        // shown twice from one shown once.
        return std::count(rotulos.begin(), rotulos.end(), std::pair{QString::fromUtf8(titulo), QString::fromLatin1(passo)});
    };
    // The labels are not one per number: 52/66 comes twice with this title, so a test that expects
    // 66 labels would be wrong.
    EXPECT_EQ(mostrado("Desligamento Agentes da Folha DS-952", "52/66"), 2);
    EXPECT_EQ(mostrado("Suspensão de Ítens Remuneratários ER-955", "55/66"), 1);
    EXPECT_EQ(mostrado("Importando Órgãos  OR-103", "1/66"), 1);
    EXPECT_EQ(mostrado("Contratados CT-513", "26/66"), 1);
}

namespace {

// %1 is the revenue code, %2 its name and %3 the forecast. Organ 03 and unit 01 are fixed, so a
// test that writes to the registry has to bring that unit in its own files.
const char *const Receita = R"("201","027",200900,"03","01","%1","%2",%3)";
// %1 is the element of expense and %2 its value. The rest, unit 0301 and the project codes 10,
// 301, 0012, 2, 015 and 0001, stays the same, so two lines differ by their element alone.
const char *const Elemento = R"("204","027",200900,"03","01","10","301","0012","2","015","0001","%1",%2)";

} // namespace

// "Orçamento": the budget lines write the organ, unit, natures, programme,
// project, revenue and appropriation rows with the ordinary source "0101";
// the key procedures run once per taken revenue and element line in either
// setting.
TEST_F(Importacao2009, TheBudgetSettingWritesTheRegistryAndTheKeysAdvanceInBoth)
{
    // The name is longer than its short form may be: ORGABREV is expected to hold the first 20
    // characters, SECRETARIA DE OBRAS and the blank after it. The phone 08533331111 is expected
    // back as 8533331111, without its zero.
    fonte(QStringLiteral("OR200901.BAS"),
          {q(R"("103","027",200900,"03","02","SECRETARIA DE OBRAS E SERVICOS PUBLICOS","11222333000144","RUA A, 1",)"
             R"("62000000","08533331111","08533332222","obras@x.br")")});
    fonte(QStringLiteral("UO200901.BAS"), {q(R"("104","027",200900,"03","01","02","FUNDO DE OBRAS","D")")});
    // The last line has a four-character code, so it is not taken and must not advance the key
    // either: two lines taken, two steps of the generator.
    fonte(QStringLiteral("RE200901.ORC"), {q(Receita).arg(q("111202000000"), q("IPTU"), q("1000.00")),
                                           q(Receita).arg(q("172201000000"), q("FPM"), q("500.00")),
                                           q(R"("9999",,,,,,,)")});
    fonte(QStringLiteral("DE200901.ORC"), {q(R"("202","027",200900,"03","01","33903000","MATERIAL DE CONSUMO",1250.00)")});
    fonte(QStringLiteral("PG200901.ORC"), {q(R"("205","027",200900,"0012","SAUDE PARA TODOS")")});
    fonte(QStringLiteral("PA200901.ORC"),
          {q(R"("203","027",200900,"03","01","10","301","0012","2","015","0001","F","ATENCAO BASICA","MANTER",5000.00)")});
    fonte(QStringLiteral("EP200901.ORC"), {q(Elemento).arg(q("33903000"), q("1000.00"))});
    // An increment of 0 reads a generator without moving it. Firebird does not take generators
    // back with a transaction, so the checks compare with the value read before the run and not
    // with fixed numbers.
    const auto gerador = [this](const char *nome) {
        return db().scalar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(nome))).toInt();
    };
    const int receitas = gerador("GEN_ORCAMENTORECEITA_ID"), dotacoes = gerador("GEN_DOTACOES_ID");
    // Registers the codes 10 and 301 that the project and appropriation lines carry.
    testing_support::CadastraEstrutura(db(), {{"10"}, {"301"}, {}, {}});

    ctx.orcamento = true;
    ScriptedPrompt prompt;
    // January asks for no month before it, so the register may be empty in this run.
    ASSERT_TRUE(importa(QStringLiteral("012009"))) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso2009});
    EXPECT_EQ(gerador("GEN_ORCAMENTORECEITA_ID"), receitas + 2);
    EXPECT_EQ(gerador("GEN_DOTACOES_ID"), dotacoes + 1);
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORGCODIGO, ORGNOME, ORGABREV, ORGTIPOUNIDADEADM, ORGFONE FROM ORGAO WHERE "
                                    "ORGCODIGO = '03'")),
              QStringList{"03|SECRETARIA DE OBRAS E SERVICOS PUBLICOS|SECRETARIA DE OBRAS |02|8533331111"});
    // The unit's letter D is stored as 1. Organ and unit joined give 0301, the same value the
    // revenue rows below hold in ORCORGAOUNIDADE.
    EXPECT_EQ(linhas(QStringLiteral("SELECT UNDNOME, UNDTIPOADM, UNDUNIFICADO FROM UNIDADEORCAMENTARIA WHERE "
                                    "UNDCODORGAO = '03'")),
              QStringList{"FUNDO DE OBRAS|1|0301"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORCNATUREZARECEITA, ORCNOME, ORCPREVISAO, ORCORGAOUNIDADE FROM "
                                    "ORCAMENTORECEITA ORDER BY ORCCOD")),
              (QStringList{"111202000000|IPTU|1000|0301", "172201000000|FPM|500|0301"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT PRENATUREZARECEITA, PREFONTERECURSO, PREVALOR FROM PREVISAOFONTERECEITA "
                                    "ORDER BY 1")),
              (QStringList{"111202000000|0101|1000", "172201000000|0101|500"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT NATNOME FROM NATUREZADESPESA WHERE NATCOD = '33903000'")),
              QStringList{"MATERIAL DE CONSUMO"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT PROCODIGO, PRONOME, PROTIPOOPRCAMENTO FROM PROGRAMAS")),
              QStringList{"0012|SAUDE PARA TODOS|1"});
    // The number runs the line's codes together: 10, 301, 0012, 2, 015 and 0001. The appropriation
    // below carries the same number.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PRJNUMERO, PRJNOME, PRJTIPOORCAMENTO FROM PROJETOSATIVIDADES")),
              QStringList{"10301001220150001|ATENCAO BASICA|1"});
    // The join shows the two rows one line leads to: the appropriation and its share by source,
    // here the whole 1000 under 0101.
    EXPECT_EQ(linhas(QStringLiteral("SELECT D.DOTNUMEROPROJETO, D.DOTELEMENTO, D.DOTVALOR, F.DPFCODFONTE, F.DPFVALOR "
                                    "FROM DOTACOES D JOIN DOTACOESPORFONTE F ON F.DPFREDUZIDO = D.DOTREDUZIDO")),
              QStringList{"10301001220150001|33903000|1000|0101|1000"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT OR_COMPETENCIA FROM SIM_OR103")), QStringList{"002009"});
    EXPECT_EQ(conta(QStringLiteral("SIM_RE201"), QStringLiteral("RE_COMPETENCIA = '012009'")), 2);
    // None of the budget files brought a register row, so January has to be registered by hand
    // before the monthly run of February.
    EXPECT_EQ(conta(QStringLiteral("SIM_ARQUIVOS")), 0);

    // "Mensal": the history rows again, no registry row, the keys advance.
    ctx.orcamento = false;
    // Units are deleted before organs because a unit's row refers to its organ; the other order
    // would be refused.
    db().exec(QStringLiteral("DELETE FROM SIM_UO104"));
    db().exec(QStringLiteral("DELETE FROM SIM_OR103"));
    fonte(QStringLiteral("OR200902.BAS"),
          {q(R"("103","027",200900,"04","02","SECRETARIA","11222333000144","RUA A, 1","62000000","0","0","")")});
    fonte(QStringLiteral("RE200902.ORC"), {q(Receita).arg(q("191101000000"), q("MULTAS"), q("10.00"))});
    fonte(QStringLiteral("EP200902.ORC"), {q(Elemento).arg(q("33903900"), q("20.00")), q(Elemento).arg(q("33903600"), q("30.00"))});
    db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('012009', '101', '2')"));
    ScriptedPrompt mensal;
    ASSERT_TRUE(importa(QStringLiteral("022009"))) << mensal.texts().join(u'\n').toStdString();
    // One revenue line moves the first generator from 2 to 3 above its start, and two
    // appropriation lines move the second from 1 to 3, although no registry row is written in this
    // setting.
    EXPECT_EQ(gerador("GEN_ORCAMENTORECEITA_ID"), receitas + 3);
    EXPECT_EQ(gerador("GEN_DOTACOES_ID"), dotacoes + 3);
    EXPECT_EQ(conta(QStringLiteral("ORGAO"), QStringLiteral("ORGCODIGO = '04'")), 0);
    // Still the two rows of January: the revenue line of February went to the history alone.
    EXPECT_EQ(conta(QStringLiteral("ORCAMENTORECEITA")), 2);
    EXPECT_EQ(conta(QStringLiteral("DOTACOES")), 1);
    EXPECT_EQ(conta(QStringLiteral("SIM_EP2004"), QStringLiteral("EP_COMPETENCIA = '022009'")), 2);
}

// Refusals: RE, PA and BR lose their row, counted; OS, IR, CR and AF too
// (AF's value stays in its total); any other kind's refusal ends the run with
// the database's message and leaves the database as it was, the clearing of a
// competence imported again included.
TEST_F(Importacao2009, ARefusedRowIsPassedOverOnlyWhereTheKindAllowsIt)
{
    db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('022009', '101', '2')"));
    // The constraints make the database refuse chosen rows: a description, a negative forecast, an
    // item number and a name that the lines below carry. The refusals thus come from the table and
    // not from reading the line, which is what the test is about.
    db().runScript(QStringLiteral(
        "ALTER TABLE SIM_RE201 ADD CONSTRAINT CK_TESTE_RE CHECK (RE_DESCRICAO <> 'RECUSADA');"
        "ALTER TABLE SIM_BR301 ADD CONSTRAINT CK_TESTE_BR CHECK (BR_PREVISAO >= 0);"
        "ALTER TABLE SIM_CR956 ADD CONSTRAINT CK_TESTE_CR CHECK (CR_ITEM <> 9);"
        "ALTER TABLE SIM_GE101 ADD CONSTRAINT CK_TESTE_GE CHECK (GE_NOME <> 'RECUSADO');"));
    fonte(QStringLiteral("OR200903.BAS"),
          {q(R"("103","027",200900,"03","02","SECRETARIA","11222333000144","RUA A, 1","62000000","0","0","")")});
    fonte(QStringLiteral("RE200903.ORC"), {q(Receita).arg(q("111202000000"), q("RECUSADA"), q("1.00")),
                                           q(Receita).arg(q("172201000000"), q("FPM"), q("2.00"))});
    // The first line is refused for its forecast of -1. The register counts 2 lines but sums
    // 50,00, the second line's amount alone: unlike AF, a refused BR line adds nothing to its
    // total.
    fonte(QStringLiteral("BR200903.BAL"),
          {q(R"("301","027",200900,"02","01","111204000000",200903,"M",-1.00,0.00,0.00,150.00,450.00)"),
           q(R"("301","027",200900,"02","01","111205000000",200903,"M",1.00,0.00,0.00,50.00,50.00)")});
    fonte(QStringLiteral("CR200903.CPF"),
          {q(R"("956","027",200900,"02","01","12345678901","1","1","EXP1",9,"EXPC","1",20090101,20090102,200903)")});
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa(QStringLiteral("032009"))) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT RE_DESCRICAO FROM SIM_RE201")), QStringList{"FPM"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT BR_CODIGO_RUBRICA FROM SIM_BR301")), QStringList{"111205000000"});
    EXPECT_EQ(conta(QStringLiteral("SIM_CR956")), 0);
    // The refused RE line leaves no trace here, as that kind has no register row; the lines of BR
    // and CR count whether stored or not.
    EXPECT_EQ(registro(QStringLiteral("032009")),
              (QStringList{"301|BR200903.BAL|BALANCETE DAS RECEITAS ORÇAMENTÁRIAS|B|14|2|50,00|-",
                           "956|CR200903.CPF|CONCESSÃO DE ÍTENS REMUNERATÓRIOS|B|3|1||-"}));

    // Imported again, with a GE line the table refuses: the run ends, and
    // the competence's rows and register rows are back.
    QStringList antes;
    // Sorting by the first five columns makes two snapshots comparable as lists. The register is
    // part of the copy, because the run below clears its March rows too.
    for (const char *tabela : {"SIM_OR103", "SIM_RE201", "SIM_BR301", "SIM_ARQUIVOS"})
        antes << linhas(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3, 4, 5").arg(QLatin1String(tabela)));
    // The files of the first run are still in the folder and would import as before; the GE line
    // is new and trips its constraint.
    fonte(QStringLiteral("GE200903.BAS"),
          {q(R"("101","027",200900,1,"02","01","12345678901","1","1","EXP1",20090101,200903,"RECUSADO",0,"01",1)")});
    ScriptedPrompt denovo;
    // Yes makes the run clear March before it fails, so the rows can only come back if clearing
    // and importing share one transaction.
    denovo.answer(true);
    EXPECT_FALSE(importa(QStringLiteral("032009")));
    ASSERT_EQ(denovo.texts().size(), 2);
    EXPECT_EQ(denovo.texts()[0], QStringLiteral("Competência já Importada. Importar novamente??"));
    // The text begins with file and line and goes on with the database's own message, in which the
    // constraint's name is looked for.
    EXPECT_TRUE(denovo.texts()[1].startsWith(QStringLiteral("Arquivo GE200903.BAS, linha 1: "))) << denovo.texts()[1].toStdString();
    EXPECT_TRUE(denovo.texts()[1].contains(QStringLiteral("CK_TESTE_GE")));
    QStringList depois;
    for (const char *tabela : {"SIM_OR103", "SIM_RE201", "SIM_BR301", "SIM_ARQUIVOS"})
        depois << linhas(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3, 4, 5").arg(QLatin1String(tabela)));
    EXPECT_EQ(depois, antes);
}

// An item of the payroll stored under any competence is not stored again but
// counts; with an entity type of 3 the items come in without a register row.
TEST_F(Importacao2009, PayrollItemsStoredAlreadyAndTheChambersItems)
{
    db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTTIPO = 3"));
    // Item 7 is on record under another month and with another description, so the result shows
    // whether the import replaces, doubles or keeps it.
    db().exec(QStringLiteral("INSERT INTO SIM_IR954 (IR_TIPO_DOCUMENTO, IR_CODIGO_MUNICIPIO, IR_ITEM, IR_DESCRICAO, "
                             "IR_COMPETENCIA) VALUES ('954', '027', 7, 'ANTIGO', '122008')"));
    // %1 is the item's number. The publication date in the twelfth field is blank and is stored as
    // a null in this layout; the 2010 import ends the run over a blank there.
    const QString item = q(R"("954","027",%1,"1","SALARIO","1","LEI1",20090101,20090102,"NORMA1",20090101,"",)"
                           R"("1",200901)");
    fonte(QStringLiteral("IR200901.CPF"), {item.arg(7), item.arg(8)});
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa(QStringLiteral("012009"))) << prompt.texts().join(u'\n').toStdString();
    // Item 7 keeps its old text and month, and item 8 is the one row added.
    EXPECT_EQ(linhas(QStringLiteral("SELECT IR_ITEM, IR_DESCRICAO, IR_DATA_PUBLIC_NORMA, IR_COMPETENCIA FROM SIM_IR954 "
                                    "ORDER BY 1")),
              (QStringList{"7|ANTIGO|-|122008", "8|SALARIO|-|012009"}));
    EXPECT_EQ(conta(QStringLiteral("SIM_ARQUIVOS")), 0);
}

// An empty folder: every step passes, nothing is stored, the run says so.
// A month that is no number ends the run with the conversion's error before
// anything changes.
TEST_F(Importacao2009, AnEmptyFolderAndAMonthThatIsNoNumber)
{
    std::vector<int> geral;
    ctx.progressoGeral = [&](int p) { geral.push_back(p); };
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa(QStringLiteral("012009")));
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso2009});
    // The gauge moves with the steps and not with the files, so an empty folder gives the same 67
    // values as a full one.
    EXPECT_EQ(geral.size(), 67u);
    EXPECT_EQ(geral.back(), 100);
    EXPECT_EQ(conta(QStringLiteral("SIM_ARQUIVOS")), 0);

    // The bad month is itself on record, so its row would be lost if the run cleared anything
    // before the conversion failed; the last check finds it still there.
    db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('0A2009', '101', '2')"));
    fonte(QStringLiteral("OR2009A.BAS"), {});
    ScriptedPrompt erro;
    EXPECT_FALSE(importa(QStringLiteral("0A2009")));
    ASSERT_EQ(erro.texts().size(), 1);
    EXPECT_TRUE(erro.texts()[0].contains(QStringLiteral("'0A' is not a valid integer value"))) << erro.texts()[0].toStdString();
    EXPECT_EQ(conta(QStringLiteral("SIM_ARQUIVOS")), 1);
}

// The window's "Importar 2009" stays hidden in every mode; its click runs
// the 2009 import of the competence and folder typed.
TEST_F(Importacao2009, TheHiddenButtonOfTheWindowRunsTheImport)
{
    ScriptedPrompt prompt;
    auto janela = std::make_unique<TImportaOrcamento>(db(), QStringLiteral("1"));
    janela->show();
    for (int modo : {0, 1}) {
        janela->RadioGroup2->setItemIndex(modo);
        // isVisibleTo asks whether the button would show inside its window, so the answer does not
        // depend on the window being on screen.
        EXPECT_FALSE(janela->Imp2009->isVisibleTo(janela.get()));
    }
    janela->RadioGroup1->setItemIndex(0);
    janela->DirectoryListBox1->setText(pasta);
    janela->MaskEdit1->setText(QStringLiteral("012009"));
    // The window may have shown messages while it was opened or its mode changed; counting them
    // first leaves those of the click.
    const int antes = int(prompt.texts().size());
    // A hidden button can be clicked from code, since click() does nothing only on a disabled one.
    // The call returns after the run has ended, so the checks below need no waiting.
    janela->Imp2009->click();
    EXPECT_EQ(prompt.texts().mid(antes), QStringList{Sucesso2009});
    // The folder typed is in Edit1, the gauge is full and the window is no longer marked as
    // running, which would otherwise block a later run or the closing.
    EXPECT_EQ(janela->Edit1->text(), pasta);
    EXPECT_EQ(janela->Gauge2->value(), 100);
    EXPECT_FALSE(janela->emExecucao());
}

// The 2010 data sets against the layouts derived from the older window's
// writers before 2015 (RE and EP without source fields, CB of 14, OS of 25).
TEST(Importacao2010Sim, EachKindReadsItsDataSetsFields)
{
    // Same notation and keys as the 2009 table. Four kinds have more fields than there: CB 14
    // instead of 11, LI 24 instead of 16, TL 12 instead of 9, and LQ 17 instead of 16, its C10
    // being the liquidator's document. A change to a kind both years share has to be made in both
    // tables.
    const std::map<QString, const char *> esperadas{
        {"OR", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6,C7:$14,C8:$255,C9:$8,C10:$11,C11:$11,C12:$50,C13:$6"},
        {"UO", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$2,C7,C8:$255,C9:$6"},
        {"RE", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$15,C7:$120,C8:&,C9:$6"},
        {"DE", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$8,C7:$120,C8:&,C9:$6"},
        {"PG", "C1:$3,C2:$3,C3:%,C4:$4,C5:$120,C6:$6"},
        {"PA", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$2,C7:$3,C8:$4,C9:$1,C10:$3,C11:$4,C12:$1,C13:$120,C14:$255,C15:&,"
               "C16:$6"},
        {"EP", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$2,C7:$3,C8:$4,C9:$1,C10:$3,C11:$4,C12:$8,C13:&,C14:$6"},
        {"GE", "C1:$3,C2:$3,C3:%,C4:&,C5:$2,C6:$2,C7:$11,C8:$1,C9:$1,C10:$10,C11:%,C12:%,C13:$40,C14:%,C15:$2,C16:%"},
        {"CB", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$4,C7:$6,C8:$10,C9:%,C10:%,C11:&,C12:%,C13:$2,C14:$510"},
        {"XC", "C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$60,C7:&"},
        {"UG", "C1:$3,C2:$3,C3:%,C4:%,C5:$2,C6:$2,C7:%,C8:%,C9,C10:%,C11:$10"},
        {"OD", "C1:$3,C2:$3,C3:%,C4:%,C5:$2,C6:$2,C7:%,C8:$11,C9:$1,C10:$1,C11:$10,C12:%,C13:%,C14:$40,C15:%,C16:$2"},
        {"BR", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$12,C7:%,C8:$1,C9:&,C10:&,C11:&,C12:&,C13:&"},
        {"BD", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$2,C7:$3,C8:$4,C9:$1,C10:$3,C11:$4,C12:$8,C13:%,C14:$1,C15:&,C16:&,"
               "C17:&,C18:&,C19:&,C20:&,C21:&,C22:&,C23:&,C24:&,C25:&,C26:&,C27:&,C28:&,C29:&,C30:&,C31:&,C32:&,C33:&,"
               "C34:&,C35:&,C36:&,C37:&"},
        {"RX", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:%,C8:$1,C9:&,C10:&,C11:&,C12:&"},
        {"DX", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:%,C8:$1,C9:&,C10:&,C11:&,C12:&"},
        {"TR", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$12,C7:$8,C8:%,C9:%,C10:&,C11:$255,C12:$1,C13:$25,C14:$60,C15:$4,"
               "C16:$6,C17:$10,C18:$20,C19:%,C20:%,C21:$6"},
        {"AT", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$15,C7:$8,C8:%,C9:%,C10:%,C11:$1,C12:&,C13:$255"},
        {"TX", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:%,C10:&,C11:$255,C12:$1,C13:$25,C14:$60,C15:$4,"
               "C16:$6,C17:$10,C18:$20,C19:%,C20:$1"},
        {"AX", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:%,C10:%,C11:$1,C12:&,C13:$255"},
        {"CL", "C1:$3,C2:$3,C3:$11,C4:%,C5:$2,C6:$15,C7:$1,C8:%,C9:$15"},
        {"MC", "C1:$3,C2:$3,C3:$11,C4:%,C5:$2,C6:$11,C7:$60,C8:$255,C9:$11,C10:$1,C11:%,C12:%"},
        {"LI", "C1:$3,C2:$3,C3:%,C4:$15,C5:$5,C6:$512,C7:&,C8:$11,C9:$40,C10:$11,C11:%,C12:$2,C13:$11,C14:$40,C15:%,"
               "C16:$5,C17:%,C18:$1,C19:$1,C20:&,C21:$510,C22:$510,C23:$255,C24:$255"},
        {"PE", "C1:$3,C2:$3,C3:%,C4:$15,C5:$2,C6:$1,C7:$255,C8:%"},
        {"TL", "C1:$3,C2:$3,C3:%,C4:$15,C5:%,C6:$255,C7:$10,C8:&,C9:&,C10:&,C11:$1,C12:$25"},
        {"LT", "C1:$3,C2:$3,C3:%,C4:$15,C5:$1,C6:$25,C7:$60,C8:$255,C9:$11,C10:$8,C11:$30,C12:$2"},
        {"DL", "C1:$3,C2:$3,C3:%,C4:$15,C5:%,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,C15:&"},
        {"CO", "C1:$3,C2:$3,C3:$11,C4:$15,C5:%,C6:$1,C7:$2,C8:$15,C9:%,C10:%,C11:%,C12:$255,C13:&,C14:%,C15:$1,"
               "C16:$4,C17:%"},
        {"CT", "C1:$3,C2:$3,C3:$11,C4:$15,C5:%,C6:$1,C7:$25,C8:$60,C9:$255,C10:$11,C11:$8,C12:$30,C13:$2"},
        {"NE", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:$2,C10:$3,C11:$4,C12:$1,C13:$3,C14:$4,C15:$8,C16:$1,"
               "C17:$510,C18:&,C19:&,C20:&,C21:$11,C22:$15,C23:%,C24:$15,C25:%,C26:$1,C27:$1,C28:$25,C29:$60,"
               "C30:$255,C31:$11,C32:$8,C33:$30,C34:$2,C35:%,C36:$1,C37:$4,C38:$11"},
        {"LQ", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:%,C10:$11,C11:$40,C12:$3,C13:&,C14:%,C15:$2,C16:%,"
               "C17:&"},
        {"NF", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:$1,C10:$15,C11:%,C12:$2,C13:$10,C14:$10,C15:$255,"
               "C16:%,C17:$16,C18:$2,C19:%,C20:&,C21:&,C22:&,C23:&,C24:&,C25:%,C26:$15,C27:$44,C28:$50"},
        {"IF", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:$1,C10:$15,C11:$4,C12:$510,C13:$10,C14:&,C15:&,"
               "C16:&,C17:$8"},
        {"NP", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:%,C11:$8,C12:%,C13:&,C14:&,C15:$11,C16:$40"},
        {"PF", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:%,C11:$2,C12:%,C13:&,C14:&"},
        {"CP", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:$4,C11:$6,C12:$10,C13:$20,C14:%,C15:%,C16:&,"
               "C17:%"},
        {"AE", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$8,C9:%,C10:%,C11:$1,C12:$255,C13:&,C14:&,C15:&"},
        {"OR608", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$1,C9:$2,C10:%,C11:%,C12:&,C13:$255"},
        {"DP", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:%,C11:%,C12:&,C13:$1"},
        {"EL", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:%,C9:%,C10:%,C11:$40,C12:$255"},
        {"EG", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$8,C8:$3,C9:$8,C10:%,C11:%,C12:$40,C13:$255"},
        {"XD", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$4,C8:$6,C9:$10,C10:$20,C11:%,C12:$8,C13:%,C14:&,C15:&,C16:%,"
               "C17,C18:$6"},
        {"XE", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$4,C8:$6,C9:$10,C10:$20,C11:%,C12:%,C13:$40,C14:$255"},
        {"CA", "C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,C15:%,C16:$10,"
               "C17:$10,C18:$1,C19:$4,C20:&,C21:&,C22:&,C23:&"},
        {"FA", "C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,C15:&"},
        {"RT", "C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,C15:%,C16:$10,"
               "C17:$1,C18:&"},
        {"DT", "C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$2,C7:$2,C8:$2,C9:$3,C10:$4,C11:$1,C12:$3,C13:$4,C14:$8,C15:%,C16:&"},
        {"CF", "C1:$3,C2:$3,C3:%,C4:%,C5:%,C6:$60,C7:$15,C8:$255,C9:%,C10:%,C11:&,C12:$4,C13:$6,C14:$10,C15:&"},
        {"DA", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$11,C7:$10,C8:%,C9:%,C10:$255,C11:$40,C12:$2,C13:%,C14:$10,C15:&,"
               "C16:&,C17:&,C18:%,C19:$8,C20:$3,C21:$8"},
        {"VI", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:%,C8:%,C9:&,C10:$512"},
        // The data set's 24 fields and the firm's state.
        {"OS", "C1:$3,C2:$3,C3:%,C4:$1,C5:$4,C6:%,C7:$2,C8:$2,C9:$510,C10:$1,C11:%,C12:&,C13:$25,C14:$15,C15:$40,"
               "C16:$11,C17:%,C18:$25,C19:$60,C20:$25,C21:$11,C22:$255,C23:$8,C24:$2,C25:$2"},
        {"AP", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$11,C7:$1,C8:$1,C9:$10,C10:$1,C11:%,C12:$1,C13:$10,C14:%,C15:%,C16:%,"
               "C17:$15,C18:$1,C19:$1,C20:$1,C21:$6,C22:$2,C23:%,C24:$13,C25:$10,C26:$15,C27:$1,C28:$1,C29:$1,"
               "C30:$40,C31:$40,C32:$40,C33:$255,C34:$11,C35:%,C36:%,C37:%,C38:%,C39:$11"},
        {"FP", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$1,C8:%,C9:%,C10:&,C11:&,C12:&"},
        {"IR", "C1:$3,C2:$3,C3:%,C4:$1,C5:$150,C6:$1,C7:$10,C8:%,C9:%,C10:$10,C11:%,C12,C13:$1,C14:%"},
        {"CR", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:$11,C7:$1,C8:$1,C9:$10,C10:%,C11:$10,C12:$1,C13:%,C14:%,C15:%"},
        {"AF", "C1:$3,C2:$3,C3:%,C4:$2,C5:$2,C6:%,C7:$2,C8:%,C9:$11,C10:$1,C11:$1,C12:$10,C13:%,C14:&,C15:$1"},
        {"BP", "C1:$3,C2:$3,C3:$20,C4:%,C5:%,C6:$510,C7:%,C8:%,C9:%,C10:$2,C11:$2,C12:$11,C13:$1,C14:$1,C15:$10,C16:&"},
        {"BN", "C1:$3,C2:$3,C3:$20,C4:%,C5:$2,C6:$2,C7:%,C8:$8,C9:%"},
        {"BO", "C1:$3,C2:$3,C3:$20,C4:%,C5:%,C6:%,C7:$2,C8:$2,C9:$11,C10:$1,C11:$1,C12:$10"},
        {"RB", "C1:$3,C2:$3,C3:$20,C4:%,C5:%,C6:%,C7:$2,C8:$2,C9:$11,C10:$1,C11:$1,C12:$10,C13:$1,C14:&,C15:$255"},
    };
    // Columns narrower than their field: the organ's address, the unit's kind
    // of administration (cut to their columns), the procurement kinds' texts
    // (whole: a wider one ends the run).
    const std::set<std::pair<QString, QString>> estreitas{
        {"OR", "C8"}, {"UO", "C8"}, {"RE", "C6"}, {"NE", "C28"}, {"OR608", "C9"}, {"PE", "C7"},
        {"LT", "C6"}, {"LT", "C8"}, {"CT", "C7"}, {"CT", "C9"}, {"LI", "C5"}, {"TL", "C6"}, {"TL", "C12"}};
    // Fields the step reads in another type than the data set declares.
    const std::map<std::pair<QString, QString>, QChar> lidos{
        {{"TR", "C9"}, u'&'},  {{"TX", "C19"}, u'$'}, {{"TX", "C20"}, u'%'}, {{"AX", "C10"}, u'&'},
        {{"AX", "C12"}, u'$'}, {{"LQ", "C9"}, u'$'},  {{"PF", "C13"}, u'%'}, {{"CP", "C14"}, u'$'},
        {{"CP", "C15"}, u'$'}, {{"DL", "C5"}, u'$'},  {{"RB", "C6"}, u'$'}};
    testing_support::TempDatabase t;
    const std::vector<TipoHistoricoSim> tipos = TiposHistorico2010Sim(t.db(), QStringLiteral("032010"));
    ASSERT_EQ(tipos.size(), esperadas.size());
    for (const TipoHistoricoSim &tipo : tipos) {
        const QString chave = tipo.tipo.tabela == QLatin1String("SIM_OR608") ? QStringLiteral("OR608") : tipo.tipo.prefixo;
        SCOPED_TRACE(chave.toStdString());
        ASSERT_TRUE(esperadas.count(chave));
        const auto esperada = definicao(QString::fromUtf8(esperadas.at(chave)));
        const auto derivada = definicao(DefinicaoCamposSim(tipo.tipo.campos, tipo.perfil));
        EXPECT_EQ(derivada.size() + std::size_t(tipo.tipo.camposNaoLidos), esperada.size())
            << DefinicaoCamposSim(tipo.tipo.campos, tipo.perfil).toStdString();
        if (derivada.size() > esperada.size())
            continue;
        for (std::size_t i = 0; i < derivada.size(); ++i) {
            SCOPED_TRACE(esperada[i].nome.toStdString());
            EXPECT_EQ(derivada[i].nome, esperada[i].nome);
            // Looked up before the declared type counts: a field in lidos must be derived with the
            // type it is read in, even where the data set declares another. LQ's C9 is declared an
            // integer and is read as a text.
            const auto lido = lidos.find({chave, esperada[i].nome});
            if (lido != lidos.end()) {
                // The blank type is a text as well, so it is turned into the text sign before the
                // comparison.
                EXPECT_EQ(derivada[i].tipo == u' ' ? QChar(u'$') : derivada[i].tipo, lido->second);
            } else if (esperada[i].tipo == u'$' || esperada[i].tipo == u' ') {
                // Either form of text will do, as in 2009. The width is compared only when the
                // derived field is of the type that has one; a field of the blank type has width 0
                // and would fail against any expected width although its text is not cut.
                EXPECT_TRUE(derivada[i].tipo == u'$' || derivada[i].tipo == u' ');
                // A text of no width goes whole to its column.
                if (esperada[i].tipo == u'$' && derivada[i].tipo == u'$' && !tipo.tipo.campos[i].coluna.isEmpty()
                    && !estreitas.count({chave, esperada[i].nome})) {
                    EXPECT_GE(derivada[i].largura, esperada[i].largura);
                }
            } else {
                EXPECT_EQ(derivada[i].tipo, esperada[i].tipo);
            }
        }
    }
}

namespace {

// Runs the 2010 import on what the 2009 fixture prepares: database, units, folder and context. The
// helpers for files and queries are the inherited ones, so the tests of both years write and read
// in the same way.
class Importacao2010 : public Importacao2009 {
protected:
    // The mode is passed with each call and not kept in ctx. As the tests use it, 0 asks before a
    // registered month is imported again, 1 does not ask and also fills the registry from the
    // budget lines, 2 reads the budget files alone, and -1 serves the tests of plain months.
    bool importa2010(const QString &competencia, int modo)
    {
        ctx.competencia = competencia;
        return platform::runHandler([&] { Importa2010Sim(ctx, db(), modo); });
    }
    // Inside these tests this hides the free function of the same name, so a call gives the month
    // alone and the order is fixed at 2.
    void registra(const QString &mesano)
    {
        db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES (:M, '101', '2')"),
                  {{QStringLiteral("M"), mesano}});
    }
};

// %1 is the organ's name. The code of organ and unit is fixed, so importing the line twice meets
// the table's key.
const QString Orgao2010 = QStringLiteral(R"("103","027",201000,"02","01","%1","11222333000144","RUA A, 1","62000000",)"
                                         R"("08533331111","08533332222","pm@x.br")");
// %1 is the managing unit, the fourth field, which is read as a decimal and stored rounded; %2 is
// the manager's document, which keeps several managers apart.
const QString Gestor2010 = QStringLiteral(R"("101","027",201000,%1,"02","01","%2","1","1","EXP1",20100101,201003,)"
                                          R"("JOSE",0,"01",1)");

} // namespace

// A damaged file of the 2009 layout is refused whole, naming its file and
// line; nothing of the run stays.
TEST_F(Importacao2009, ADamagedFileIsRefusedWholeNamingItsLine)
{
    db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('022009', '101', '2')"));
    fonte(QStringLiteral("OR200903.BAS"),
          {q(R"("103","027",200900,"02","01","PREFEITURA","11222333000144","RUA A, 1","62000000","08533331111","08533332222","pm@x.br")")});
    // The helper gets the path of the file, one good line, its number of fields and the start of
    // the message to expect. How to run the import is left to the callback, so the same helper
    // serves both layouts.
    testing_support::confereArquivosDanificados(
        db(), QDir(pasta).filePath(QStringLiteral("CB200903.BAS")),
        q(R"("106","027",200900,"01","01","0001","012345","0000123456",200903,20090101,1500.00)"), 11,
        QStringLiteral("Arquivo CB200903.BAS, linha 1, campo "), [&](const std::string &) {
            ScriptedPrompt prompt;
            // A null result says that the import went through; otherwise the last text shown is
            // returned. With no text at all the index is -1, for which value() gives an empty text
            // instead of reading outside the list.
            return importa(QStringLiteral("032009")) ? QString() : prompt.texts().value(prompt.texts().size() - 1);
        });
}

// The 2010 register checks: a later competence by year then month, the month
// before but in January; either stop changes nothing.
TEST_F(Importacao2010, TheChecksCompareByYearThenMonth)
{
    // 022011 is later than 032010 although it sorts before it as text, and 042009 is earlier
    // although it sorts after it, so both cases fail with a text comparison. The budget's 002010
    // does not stand in for February. In January an old April is enough, as no month before is
    // asked for.
    const struct {
        const char *registrada;
        const char *competencia;
        const char *mensagem;
    } casos[] = {
        {"022011", "032010", "022011 - Há Histórico de Competencias Posteriores! "},
        {"042009", "032010", "Não Há Histórico SIM da Competencia Anterior ! "},
        {"002010", "032010", "Não Há Histórico SIM da Competencia Anterior ! "},
        {"022010", "032010", "Arquivos do Sim Importados com Sucesso! "},
        {"042009", "012010", "Arquivos do Sim Importados com Sucesso! "},
    };
    // March is the one month with a file, so the January case ends well and still stores no organ.
    fonte(QStringLiteral("OR201003.BAS"), {Orgao2010.arg(QStringLiteral("PREFEITURA"))});
    for (const auto &c : casos) {
        SCOPED_TRACE(c.competencia);
        // An organ stored by one case would otherwise be counted in the next.
        db().exec(QStringLiteral("DELETE FROM SIM_OR103"));
        db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS"));
        registra(QString::fromLatin1(c.registrada));
        ScriptedPrompt prompt;
        const bool segue = importa2010(QString::fromLatin1(c.competencia), 0);
        EXPECT_EQ(prompt.texts(), QStringList{QString::fromUtf8(c.mensagem)});
        // The outcome is read off the expected text: among these messages, the one of success is
        // the one that begins with Arquivos.
        EXPECT_EQ(segue, QString::fromUtf8(c.mensagem).startsWith(QLatin1String("Arquivos")));
        // The comparison and segue are joined before the conditional applies, so 1 is expected for
        // a March that went through and 0 in any other case.
        EXPECT_EQ(conta(QStringLiteral("SIM_OR103")), QString::fromLatin1(c.competencia) == QLatin1String("032010") && segue ? 1 : 0);
    }
}

// The kinds' rows: OR under the competence, a name as wide as its column
// (a wider one ends the run, nothing cut), GE's
// decimal unit rounded a half to the even number, CB's empty earmarking 0
// and empty reference date an empty text; a guarded kind loses a refused
// row, an unguarded one ends the run and nothing stays.
TEST_F(Importacao2010, TheFirstKindsRowsAndTheirRefusals)
{
    // 80 characters, the full width of OR_NOME and so the longest name that goes in.
    fonte(QStringLiteral("OR201001.BAS"), {Orgao2010.arg(QString(80, u'N'))});
    // Both lines have the same revenue code, and the unique constraint added below makes the table
    // refuse the second. The run goes on, and the first stays with its 1000.5.
    fonte(QStringLiteral("RE201001.ORC"), {QStringLiteral(R"("201","027",201000,"02","01","111202000000","IPTU",1000.50)"),
                                           QStringLiteral(R"("201","027",201000,"02","01","111202000000","IPTU",1.00)")});
    fonte(QStringLiteral("EP201001.ORC"),
          {QStringLiteral(R"("204","027",201000,"02","01","10","301","0012","2","015","0001","33903000",250.75)")});
    // 2.5 and 3.5 lie halfway between two integers and go to the even one, 2 and 4. Rounding
    // halves up would give 3 and 4, rounding down 2 and 3, so the pair rules out both.
    fonte(QStringLiteral("GE201001.BAS"), {Gestor2010.arg(QStringLiteral("2.5"), QStringLiteral("11111111111")),
                                           Gestor2010.arg(QStringLiteral("3.5"), QStringLiteral("22222222222"))});
    // The ninth and the twelfth field are both blank but end differently: the reference date as an
    // empty text, the earmarking as 0.
    fonte(QStringLiteral("CB201001.BAS"),
          {QStringLiteral(R"("106","027",201000,"02","01","0001","012345","0000123456",,20100101,1500.00,,"","")")});
    db().exec(QStringLiteral("ALTER TABLE SIM_RE201 ADD CONSTRAINT UQ_TESTE_RE UNIQUE (RE_CODIGO_RUBRICA)"));
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa2010(QStringLiteral("012010"), -1)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso2009});
    EXPECT_EQ(linhas(QStringLiteral("SELECT CHAR_LENGTH(OR_NOME), OR_COMPETENCIA FROM SIM_OR103")),
              QStringList{"80|012010"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT RE_PREVISAO, RE_COMPETENCIA FROM SIM_RE201")), QStringList{"1000.5|012010"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT EP_ELEMENTO, EP_VALOR FROM SIM_EP2004")), QStringList{"33903000|250.75"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT GE_CODIGO_UNI_GESTORA, GOVERNO FROM SIM_GE101 ORDER BY GE_CPF")),
              (QStringList{"2|-", "4|-"}));
    // The brackets keep an empty text apart from a null, which would turn the whole concatenation
    // into a null.
    EXPECT_EQ(linhas(QStringLiteral("SELECT '[' || CB_DATA_REFERENCIA || ']', CB_DATA_ABERTURA, CB_VINCULA, '[' || "
                                    "TPENVIO || ']' FROM SIM_CB106")),
              QStringList{"[]|20100101|0|[]"});
    // Organs, revenues and appropriations have no register row; managers and accounts have one
    // each, without a sum.
    EXPECT_EQ(registro(QStringLiteral("012010")),
              (QStringList{"101|GE201001.BAS|GESTORES MUNICIPAIS|A|2|2|-|-", "106|CB201001.BAS|CONTAS BANCARIAS|A|2|1|-|-"}));

    // The same competence again without the question (mode 1): the organ's
    // duplicate ends the run, nothing of it stays.
    ScriptedPrompt denovo;
    // Mode 1 neither asks nor clears although January is on record, so the organ of the first run
    // is still there when the same line comes again.
    EXPECT_FALSE(importa2010(QStringLiteral("012010"), 1));
    ASSERT_EQ(denovo.texts().size(), 1);
    EXPECT_TRUE(denovo.texts()[0].startsWith(QStringLiteral("Arquivo OR201001.BAS, linha 1: "))) << denovo.texts()[0].toStdString();
    EXPECT_EQ(conta(QStringLiteral("SIM_RE201")), 1);
    EXPECT_EQ(conta(QStringLiteral("SIM_ARQUIVOS")), 2);

    // A name wider than its column is refused, never cut.
    db().exec(QStringLiteral("DELETE FROM SIM_OR103"));
    // The stored organ was deleted first, so this refusal can come from nothing but the width of
    // the name. The message gives the field's number and column, which a refusal by the table does
    // not.
    fonte(QStringLiteral("OR201001.BAS"), {Orgao2010.arg(QString(90, u'N'))});
    ScriptedPrompt largo;
    EXPECT_FALSE(importa2010(QStringLiteral("012010"), 1));
    ASSERT_EQ(largo.texts().size(), 1);
    EXPECT_TRUE(largo.texts()[0].startsWith(QStringLiteral("Arquivo OR201001.BAS, linha 1, campo 6 (OR_NOME): \"NNN")))
        << largo.texts()[0].toStdString();
    EXPECT_TRUE(largo.texts()[0].endsWith(QStringLiteral("excede 80 caracteres"))) << largo.texts()[0].toStdString();
    EXPECT_EQ(conta(QStringLiteral("SIM_OR103")), 0);
    EXPECT_EQ(conta(QStringLiteral("SIM_RE201")), 1);
}

// Mode 0 asks before importing a registered competence again and clears it
// on Yes; mode 2 reads the budget kinds alone under "00" and the year, after
// emptying the budget history when the user says so.
TEST_F(Importacao2010, ARepeatedMonthAndTheBudgetFilesAlone)
{
    fonte(QStringLiteral("GE201001.BAS"), {Gestor2010.arg(QStringLiteral("1"), QStringLiteral("11111111111"))});
    {
        ScriptedPrompt prompt;
        ASSERT_TRUE(importa2010(QStringLiteral("012010"), 0));
    }
    {
        ScriptedPrompt prompt;
        prompt.answer(false);
        // A No stops the run and returns false, and the manager stored before stays.
        EXPECT_FALSE(importa2010(QStringLiteral("012010"), 0));
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Competência já Importada. Importar novamente??")});
        EXPECT_EQ(conta(QStringLiteral("SIM_GE101")), 1);
    }
    {
        ScriptedPrompt prompt;
        prompt.answer(true);
        ASSERT_TRUE(importa2010(QStringLiteral("012010"), 0));
        // Still one row after the second import; without the clearing there would be two, or the
        // table would have refused the repeated manager.
        EXPECT_EQ(conta(QStringLiteral("SIM_GE101")), 1);
        EXPECT_EQ(conta(QStringLiteral("SIM_ARQUIVOS")), 1);
    }

    fonte(QStringLiteral("RE201003.ORC"), {QStringLiteral(R"("201","027",201000,"02","01","111202000000","IPTU",10.00)")});
    fonte(QStringLiteral("EP201003.ORC"),
          {QStringLiteral(R"("204","027",201000,"02","01","10","301","0012","2","015","0001","33903000",250.75)")});
    // Mode 2 must not read this file. A manager under a month other than January would show that
    // it did.
    fonte(QStringLiteral("GE201003.BAS"), {Gestor2010.arg(QStringLiteral("1"), QStringLiteral("33333333333"))});
    std::vector<int> geral;
    ctx.progressoGeral = [&](int p) { geral.push_back(p); };
    {
        // A budget month: the register's January passes the month's check.
        registra(QStringLiteral("022010"));
        ScriptedPrompt prompt;
        ASSERT_TRUE(importa2010(QStringLiteral("032010"), 2));
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Sim Orçamento Importado com Sucesso!")});
        // The first 0 and then 7 steps, against the 67 values of a monthly run.
        EXPECT_EQ(geral.size(), 8u);
        EXPECT_EQ(linhas(QStringLiteral("SELECT RE_COMPETENCIA FROM SIM_RE201")), QStringList{"002010"});
        EXPECT_EQ(conta(QStringLiteral("SIM_GE101"), QStringLiteral("GE_COMPETENCIA <> '012010'")), 0);
    }
    {
        ScriptedPrompt prompt;
        prompt.answer(false);
        // A No does not stop mode 2: it keeps the budget history and adds the files to it, so the
        // same revenue line is now stored twice.
        ASSERT_TRUE(importa2010(QStringLiteral("032010"), 2));
        EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("Já existe arquivos de Orçamento Importar mesmo assim??"),
                                               QStringLiteral("Sim Orçamento Importado com Sucesso!")}));
        EXPECT_EQ(conta(QStringLiteral("SIM_RE201")), 2);
        // These are January's manager file and the February row put in above, as mode 2 registers
        // nothing of its own.
        EXPECT_EQ(conta(QStringLiteral("SIM_ARQUIVOS")), 2);
    }
    {
        // Yes empties the budget history and the register (its monthly rows
        // asked about); March then lacks February: nothing is emptied.
        ScriptedPrompt prompt;
        prompt.answer(true);
        prompt.answer(true);
        EXPECT_FALSE(importa2010(QStringLiteral("032010"), 2));
        EXPECT_EQ(prompt.texts().back(), QStringLiteral("Não Há Histórico SIM da Competencia Anterior ! "));
        EXPECT_EQ(conta(QStringLiteral("SIM_RE201")), 2);
        EXPECT_EQ(conta(QStringLiteral("SIM_ARQUIVOS")), 2);
    }
}

// Mode 1 on an empty registry: the registry and budget rows of the budget
// lines; a second run stops at the first organ, nothing changed.
TEST_F(Importacao2010, TheBudgetModeBuildsTheRegistry)
{
    // The fixture's four units would mix with those the files bring, and the expected list of
    // units would no longer be the import's own work.
    db().exec(QStringLiteral("DELETE FROM UNIDADEORCAMENTARIA"));
    testing_support::CadastraEstrutura(db(), {{"10"}, {"301"}, {}, {}});
    // The phones show how a number is stored: 08533331111 becomes 8533331111 and the single 8
    // becomes empty, so the first character is dropped whatever it is.
    fonte(QStringLiteral("OR201001.BAS"),
          {QStringLiteral(R"("103","027",201000,"03","02","OBRAS","1","RUA A","62000000","08533331111","0","o@x.br")"),
           QStringLiteral(R"("103","027",201000,"04","02","SAUDE","2","RUA B","62000000","8","","")")});
    fonte(QStringLiteral("UO201001.BAS"), {QStringLiteral(R"("104","027",201000,"03","01","02","FUNDO","D")"),
                                           QStringLiteral(R"("104","027",201000,"04","01","02","FUNDO SAUDE","I")")});
    // One revenue code in two units. The budget gets a row for each, numbered 1 and 2, but the
    // nature is registered once.
    fonte(QStringLiteral("RE201001.ORC"), {QStringLiteral(R"("201","027",201000,"03","01","111202000000","IPTU",10.00)"),
                                           QStringLiteral(R"("201","027",201000,"04","01","111202000000","IPTU",5.00)")});
    fonte(QStringLiteral("DE201001.ORC"), {QStringLiteral(R"("202","027",201000,"03","01","33903000","MATERIAL",1.00)")});
    // %1 is the organ and %2 the project's code. The programme 0077 has no line of its own in
    // these files, so its row is made from the lines that mention it and has an empty name.
    const QString projeto = QStringLiteral(R"("203","027",201000,"%1","01","10","301","0077","2","%2","0001","F","POSTO","POSTO",1.00)");
    // The second project's unit is not registered: its subfunction shown alone.
    fonte(QStringLiteral("PA201001.ORC"), {projeto.arg(QStringLiteral("03"), QStringLiteral("015")),
                                           projeto.arg(QStringLiteral("09"), QStringLiteral("016"))});
    fonte(QStringLiteral("EP201001.ORC"),
          {QStringLiteral(R"("204","027",201000,"03","01","10","301","0077","2","015","0001","33903000",250.75)")});
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa2010(QStringLiteral("012010"), 1)) << prompt.texts().join(u'\n').toStdString();
    // The text 301 comes from the second project, whose unit 0901 is unknown. It is a notice and
    // not an end: the run reaches its success message, and the project of organ 03 is the one
    // stored.
    EXPECT_EQ(prompt.texts(), (QStringList{QStringLiteral("301"), Sucesso2009}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORGCODIGO, '[' || ORGFONE || ']' FROM ORGAO ORDER BY 1")),
              (QStringList{"03|[8533331111]", "04|[]"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT UNDCODORGAO, UNDTIPOADM FROM UNIDADEORCAMENTARIA ORDER BY 1")),
              (QStringList{"03|1", "04|2"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORCCOD, ORCORGAOUNIDADE FROM ORCAMENTORECEITA ORDER BY 1")),
              (QStringList{"1|0301", "2|0401"}));
    EXPECT_EQ(conta(QStringLiteral("NATUREZARECEITA")), 1);
    EXPECT_EQ(linhas(QStringLiteral("SELECT PROCODIGO, '[' || PRONOME || ']', PROTIPOOPRCAMENTO FROM PROGRAMAS")),
              QStringList{"0077|[]|1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT PRJORGAO FROM PROJETOSATIVIDADES")), QStringList{"03"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT DOTREDUZIDO, DOTVALOR FROM DOTACOES")), QStringList{"1|250.75"});

    // Counted between the two runs, so the second can be compared with what the first left.
    const int orgaos = conta(QStringLiteral("ORGAO")), historico = conta(QStringLiteral("SIM_OR103"));
    ScriptedPrompt denovo;
    EXPECT_FALSE(importa2010(QStringLiteral("012010"), 1));
    EXPECT_EQ(conta(QStringLiteral("ORGAO")), orgaos);
    EXPECT_EQ(conta(QStringLiteral("SIM_OR103")), historico);
    EXPECT_EQ(conta(QStringLiteral("ORCAMENTORECEITA")), 2);
}

// An empty project kind (EP's C9) is no number of the registry: in budget
// mode it ends the run, nothing changed; monthly it imports.
TEST_F(Importacao2010, AnEmptyProjectKindStopsOnlyTheBudgetMode)
{
    // The ninth field, between the programme and the project's code, is the blank one; the line is
    // otherwise complete, so nothing else can stop the run.
    fonte(QStringLiteral("EP201001.ORC"),
          {QStringLiteral(R"("204","027",201000,"02","01","10","301","0012","","015","0001","33903000",250.75)")});
    {
        ScriptedPrompt prompt;
        EXPECT_FALSE(importa2010(QStringLiteral("012010"), 1));
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts()[0].contains(QStringLiteral("EP201001.ORC, linha 1, campo C9"))) << prompt.texts()[0].toStdString();
        EXPECT_EQ(conta(QStringLiteral("SIM_EP2004")), 0);
    }
    ScriptedPrompt prompt;
    // The same file goes through in mode 0, which shows that the blank matters to the registry and
    // not to the history table.
    ASSERT_TRUE(importa2010(QStringLiteral("012010"), 0));
    EXPECT_EQ(conta(QStringLiteral("SIM_EP2004")), 1);
}

// The balances and revenue documents of a 2010 month: each taken line
// counted, a refused balance or receipt line passed over, the expense
// balance's totals, AT registered with the receipts' sum, TX's and AX's
// fields in their columns; a refused AT line ends the run, nothing changed.
TEST_F(Importacao2010, TheBalancesAndRevenueDocuments)
{
    QStringList receitas;
    // Ten codes, 111202000001 to 111202000010, with the amounts 10 to 100. The number is padded to
    // two digits to keep the code at twelve characters. %2 stands twice in the line, so one arg
    // call fills both of the last fields. The amounts add up to 550.
    for (int i = 1; i <= 10; ++i)
        receitas << QStringLiteral(R"("301","027",2010,"02","01","1112020000%1",201001,"M",1000.00,0.00,0.00,%2,%2)")
                        .arg(i, 2, 10, QLatin1Char('0'))
                        .arg(i * 10);
    // The first line once more, and a line with a five-character code. The copy is refused by the
    // table but counts as taken, which gives 11 lines, 10 rows and still 550,00; the other line is
    // not counted at all.
    receitas << receitas.front() << QStringLiteral(R"("99999",11,,,,,,,,,,,)");
    fonte(QStringLiteral("BR201001.BAL"), receitas);
    // The committed total of 300,00 is the one amount this balance registers; the rows for the
    // liquidated and the paid total follow it with no file, no lines and no sum.
    fonte(QStringLiteral("BD201001.BAL"),
          {QStringLiteral(R"("302","027",2010,"02","01","10","301","0012","2","015","0001","33903000",201001,"M",)"
                          R"(1000.00,0,0,0,0,0,0,0,0,700.00,300.00,300.00,0,0,300.00,0,0,0,0,0,0,0,0)")});
    // The extra-budget balances' accounts.
    for (const char *conta : {"1001", "1002"})
        db().exec(QStringLiteral("INSERT INTO SIM_CX107 (CX_CODIGO) VALUES ('%1')").arg(QString::fromLatin1(conta)));
    fonte(QStringLiteral("RX201001.BAL"), {QStringLiteral(R"("303","027",2010,"02","01",1001,201001,"M",0,0,50.00,50.00)")});
    fonte(QStringLiteral("DX201001.BAL"), {QStringLiteral(R"("304","027",2010,"02","01",1002,201001,"M",0,0,40.00,40.00)")});
    // %1 completes the receipt's number to 00000001 or 00000002 and %2 is the value. An arg call
    // replaces the lowest marker left, so number and value have to be given in that order. The two
    // receipts make 200.00 + 34.56 = 234.56.
    const QString talao = QStringLiteral(R"("401","027",2010,"02","01","111202000001","0000000%1",20100105,201001,%2,)"
                                         R"("IPTU","1","12345678901","JOSE","001","1234","12345","DOC1",20100105,1,"000001")");
    fonte(QStringLiteral("TR201001.DCR"), {talao.arg(1).arg(QStringLiteral("200.00")), talao.arg(2).arg(QStringLiteral("34.56"))});
    // %1 is the date of the annulment and %2 its text. The 20.00 annulled does not appear in the
    // register: the AT row repeats the 234,56 of the receipts read before it.
    const QString anulacao = QStringLiteral(R"("402","027",2010,"02","01","111202000001","00000001",20100105,%1,201001,"1",)"
                                            R"(20.00,"%2")");
    fonte(QStringLiteral("AT201001.DCR"), {anulacao.arg(20100110).arg(QStringLiteral("ANULA"))});
    fonte(QStringLiteral("TX201001.DCR"),
          {QStringLiteral(R"("403","027",2010,"02","01",1001,"00000002",20100105,201001,75.50,"EXTRA","1","12345678901",)"
                          R"("JOSE","001","1234","12345","DOC2",20100106,"1")")});
    fonte(QStringLiteral("AX201001.DCR"),
          {QStringLiteral(R"("404","027",2010,"02","01",1001,"00000002",20100105,20100107,201001,"2",5.25,"ANULA EXTRA")")});
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa2010(QStringLiteral("012010"), -1)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso2009});
    EXPECT_EQ(conta(QStringLiteral("SIM_BR301")), 10);
    EXPECT_EQ(linhas(QStringLiteral("SELECT BR_CODIGO_RUBRICA, BR_DATA_REFERENCIA, BR_ARECADADO_MES, BR_COMPETENCIA, "
                                    "TPENVIO FROM SIM_BR301 WHERE BR_CODIGO_RUBRICA = '111202000010'")),
              QStringList{"111202000010|201001|100|012010|M"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT TR_DATA_REFERENCIA, TR_VALOR, TR_DATA_CREDITO, TR_TIPO_DOC_CREDITO FROM "
                                    "SIM_TR401 ORDER BY TR_NUMERO_TALAO")),
              (QStringList{"201001|200|20100105|1", "201001|34.56|20100105|1"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT AT_NUMERO_TALAO_ANULADO, AT_DATA_ANULACAO_TALAO, AT_DATA_REFERENCIA, "
                                    "AT_MODALIDADE, AT_VALOR_ANULADO, AT_HISTORICO FROM SIM_AT402")),
              QStringList{"00000001|20100110|201001|1|20|ANULA"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT TX_CODIGO_CONTA, TX_DATA_CREDITO, TX_TIPO_DOC_CREDITO, TX_COMPETENCIA FROM "
                                    "SIM_TX403")),
              QStringList{"1001|20100106|1|012010"});
    // Two dates and a month stand side by side in the line, 20100105, 20100107 and 201001.
    // Checking each in its own column would show a shift by one field, which the types alone would
    // let through.
    EXPECT_EQ(linhas(QStringLiteral("SELECT AX_CODIGO_CONTA, AX_NUMERO_TALAO_ANULADO, AX_DATA_TALAO_ANULADO, "
                                    "AX_DATA_ANULACAO, AX_DATA_REFERENCIA, AX_MODALIDADE, AX_VALOR_ANULADO, "
                                    "AX_HISTORICO, AX_COMPETENCIA FROM SIM_AX404")),
              QStringList{"1001|00000002|20100105|20100107|201001|2|5.25|ANULA EXTRA|012010"});
    EXPECT_EQ(registro(QStringLiteral("012010")),
              (QStringList{"301|BR201001.BAL|BALANCETE DAS RECEITAS ORÇAMENTÁRIAS|B|14|11|550,00|-",
                           "302|BD201001.BAL|BALANCETE DE DESPESAS ORÇAMENTÁRIAS|B|15 Empenhado|1|300,00|-",
                           "-|-|-|B|16 Liquidado|-|-|-", "-|-|-|B|17 Pago|-|-|-",
                           "303|RX201001.BAL|BALANCETE DAS RECEITAS EXTRA-ORÇAMENTÁRIAS|B|21|1|50,00|-",
                           "304|DX201001.BAL|BALANCETE DE DESPESAS EXTRA-ORÇAMENTÁRIAS|B|22|1|40,00|-",
                           "401|TR201001.DCR|TALÕES DE RECEITA ORÇAMENTÁRIA|B|23|2|234,56|-",
                           "402|AT201001.DCR|ANUALAÇÃO DE TALÕES DE RECEITA ORÇAMENTÁRIA|B|23|1|234,56|-",
                           "403|TX201001.DCR|TALÕES DE RECEITA EXTRA-ORÇAMENTÁRIA|B|23|1|75,50|-",
                           "404|AX201001.DCR|TALÕES DE RECEITA EXTRA-ORÇAMENTÁRIA|B|23|1|5,25|-"}));

    // February: a refused AT line stops the run; its month has nothing.
    for (const char *nome : {"BD201001.BAL", "RX201001.BAL", "DX201001.BAL", "TR201001.DCR", "TX201001.DCR", "AX201001.DCR"})
        QFile::remove(QDir(pasta).filePath(QString::fromLatin1(nome)));
    // January's balances under February's name, as the import finds its files by name. They give
    // the run ten rows that are stored before the AT line is met and must be gone when it is
    // refused.
    QFile::rename(QDir(pasta).filePath(QStringLiteral("BR201001.BAL")), QDir(pasta).filePath(QStringLiteral("BR201002.BAL")));
    fonte(QStringLiteral("AT201002.DCR"), {anulacao.arg(20100210).arg(QStringLiteral("RECUSADA"))});
    db().exec(QStringLiteral("ALTER TABLE SIM_AT402 ADD CONSTRAINT CK_TESTE_AT CHECK (AT_HISTORICO <> 'RECUSADA')"));
    ScriptedPrompt fevereiro;
    EXPECT_FALSE(importa2010(QStringLiteral("022010"), -1));
    ASSERT_EQ(fevereiro.texts().size(), 1);
    EXPECT_TRUE(fevereiro.texts()[0].startsWith(QStringLiteral("Arquivo AT201002.DCR, linha 1: ")))
        << fevereiro.texts()[0].toStdString();
    EXPECT_EQ(conta(QStringLiteral("SIM_BR301"), QStringLiteral("BR_COMPETENCIA = '022010'")), 0);
    EXPECT_TRUE(registro(QStringLiteral("022010")).isEmpty());

    // Without receipts AT registers no sum; RX and DX share a step.
    QFile::remove(QDir(pasta).filePath(QStringLiteral("BR201002.BAL")));
    fonte(QStringLiteral("AT201002.DCR"), {anulacao.arg(20100210).arg(QStringLiteral("ANULA"))});
    ScriptedPrompt semTaloes;
    ASSERT_TRUE(importa2010(QStringLiteral("022010"), -1)) << semTaloes.texts().join(u'\n').toStdString();
    EXPECT_EQ(registro(QStringLiteral("022010")),
              QStringList{"402|AT201002.DCR|ANUALAÇÃO DE TALÕES DE RECEITA ORÇAMENTÁRIA|B|23|1|-|-"});
    const std::vector<TipoHistoricoSim> tipos = TiposHistorico2010Sim(db(), QStringLiteral("022010"));
    // The 2010 order is built from the 2010 kinds and the 2009 order, so the steps of both years
    // stay in line and both lists are needed here.
    const std::vector<TipoHistoricoSim> tipos2009 = TiposHistorico2009Sim(db(), QStringLiteral("022010"));
    QStringList passos;
    // A step that reads no file has no kind, hence the test of p.tipo before it is used.
    for (const PassoHistoricoSim &p : OrdemPassos2010Sim(tipos, OrdemPassos2009Sim(tipos2009)))
        if (p.tipo && QStringList{"BD", "RX", "DX", "TR"}.contains(p.tipo->tipo.prefixo))
            passos << p.tipo->tipo.prefixo + u' ' + p.passo;
    EXPECT_EQ(passos, (QStringList{"BD 13/66", "RX 14/66", "DX 14/66", "TR 15/66"}));
}

// The expense documents of a 2010 month: NF's keys and competence, LQ's
// liquidator, the payroll total row even without payroll, kinds without a
// sum registered with their counts alone, a refused commitment passed over;
// a refused annulment ends the run, nothing changed. XD and XE share a step.
TEST_F(Importacao2010, TheExpenseDocuments)
{
    // %1 is the commitment's text, the value the constraint below looks at. Of the amounts
    // 1000.00, 100.00 and 900.00 the register sums the middle one. The refused second line counts
    // but is not summed, so the row reads 2 lines and 100,00.
    const QString empenho = QStringLiteral(
        R"("601","027",2010,"02","01",20100105,"00000001",201001,"10","301","0012","2","015","0001","33903000","1",)"
        R"("%1",1000.00,100.00,900.00,"11111111111","CT1",20100101,"LIC1",20100101,"1","1","12345678901",)"
        R"("FORNECEDOR","RUA B","8533330000","62000000","FORTALEZA","CE",0,"","","22222222222")");
    fonte(QStringLiteral("NE201001.DCD"), {empenho.arg(QStringLiteral("HIST")), empenho.arg(QStringLiteral("RECUSADO"))});
    // The liquidator's document stands before the name, where the 2009 line has the name alone;
    // that makes 17 fields instead of 16.
    fonte(QStringLiteral("LQ201001.DCD"),
          {QStringLiteral(R"("612","027",2010,"02","01",20100105,"00000001",20100110,201001,"33333333333",)"
                          R"("MARIA LIQUIDANTE","001",100.00,0,"",0,0)")});
    // The electronic key has 44 characters, the full width of its field, and must come back whole.
    fonte(QStringLiteral("NF201001.DCD"),
          {QStringLiteral(R"("602","027",2010,"02","01",20100105,"00000001",20100110,"1","123",201001,"","","","",)"
                          R"(0,"","CE",20100108,100.00,0,100.00,0,0,1,"PROT1","%1","VERIFICA")")
               .arg(QString(44, u'7'))});
    fonte(QStringLiteral("CP201001.DCD"),
          {QStringLiteral(R"("605","027",2010,"02","01",20100105,"00000001","001","00000001","001","1234","12345",)"
                          R"("CH1",201001,20100112,100.00,1)")});
    fonte(QStringLiteral("XE201001.DCD"),
          {QStringLiteral(R"("615","027",2010,"02","01",1001,"001","1234","12345","DOC1",20100115,201001,"JOAO",)"
                          R"("ESTORNO")")});
    db().exec(QStringLiteral("ALTER TABLE SIM_NE601 ADD CONSTRAINT CK_TESTE_NE CHECK (NE_HISTORICO <> 'RECUSADO')"));
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa2010(QStringLiteral("012010"), -1)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso2009});
    EXPECT_EQ(linhas(QStringLiteral("SELECT NF_CHAVE_ELETRONICA, NF_CHAVE_VERIFICACAO, NF_COMPETENCIA FROM SIM_NF602")),
              QStringList{QString(44, u'7') + QStringLiteral("|VERIFICA|012010")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT LQ_DATA_REFERENCIA, LQ_CPF_LIQUIDANTE, LQ_LIQUIDANTE, LQ_VALOR_LIQUIDADO "
                                    "FROM SIM_LQ612")),
              QStringList{"201001|33333333333|MARIA LIQUIDANTE|100"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT CP_DATA_REFERENCIA, CP_DATA_CHEQUE, CP_TIPO FROM SIM_CP605")),
              QStringList{"201001|20100112|1"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT XE_CONTAEXTRA, XE_DOC_BANCARIO, XE_DATA_ESTORNO, XE_DATA_REFERENCIA, "
                                    "XE_CONTADOR, XE_JUSTIFICATIVA, XE_COMPETENCIA FROM SIM_XE615")),
              QStringList{"1001|DOC1|20100115|201001|JOAO|ESTORNO|012010"});
    EXPECT_EQ(registro(QStringLiteral("012010")),
              (QStringList{"601|NE201001.DCD|NOTAS DE EMPENHOS|B|23|2|100,00|-",
                           "612|LQ201001.DCD|LIQUIDAÇÕES|B|23 Total|1|100,00|-", "-|-|-|B|231Folha|-|-|-",
                           "602|NF201001.DCD|NOTAS FISCAIS|B|23|1|100,00|-",
                           "605|CP201001.DCD|CHEQUES DAS NOTAS DE PAGAMNETO|B|23|1|-|-",
                           "615|XE201001.DCD|DESPESAS ESTRA-RÇAMENTÁRIAS|B|23|1|-|-"}));

    // February: a refused annulment stops the run; its month has nothing.
    for (const char *nome : {"NE201001.DCD", "LQ201001.DCD", "NF201001.DCD", "CP201001.DCD", "XE201001.DCD"})
        QFile::remove(QDir(pasta).filePath(QString::fromLatin1(nome)));
    // A good commitment of February, stored in a step before the annulments. When the annulment is
    // refused it has to disappear too, which the count by competence checks.
    fonte(QStringLiteral("NE201002.DCD"), {empenho.arg(QStringLiteral("FEVEREIRO"))});
    fonte(QStringLiteral("AE201002.DCD"),
          {QStringLiteral(R"("606","027",2010,"02","01",20100105,"00000001","00000001",201002,20100205,"1",)"
                          R"("RECUSADA",100.00,10.00,90.00)")});
    db().exec(QStringLiteral("ALTER TABLE SIM_AE606 ADD CONSTRAINT CK_TESTE_AE CHECK (AE_HISTORICO <> 'RECUSADA')"));
    ScriptedPrompt fevereiro;
    EXPECT_FALSE(importa2010(QStringLiteral("022010"), -1));
    ASSERT_EQ(fevereiro.texts().size(), 1);
    EXPECT_TRUE(fevereiro.texts()[0].startsWith(QStringLiteral("Arquivo AE201002.DCD, linha 1: ")))
        << fevereiro.texts()[0].toStdString();
    EXPECT_EQ(conta(QStringLiteral("SIM_NE601"), QStringLiteral("NE_COMPETENCIA = '022010'")), 0);
    EXPECT_TRUE(registro(QStringLiteral("022010")).isEmpty());

    const std::vector<TipoHistoricoSim> tipos = TiposHistorico2010Sim(db(), QStringLiteral("022010"));
    const std::vector<TipoHistoricoSim> tipos2009 = TiposHistorico2009Sim(db(), QStringLiteral("022010"));
    QStringList passos;
    // Set on reaching XE, so the number of the next step is noted too, whatever that step is. It
    // has to be 40/66: two kinds share 39/66, and the numbering goes on from there without a gap.
    bool depoisXE = false;
    for (const PassoHistoricoSim &p : OrdemPassos2010Sim(tipos, OrdemPassos2009Sim(tipos2009))) {
        if (p.tipo && QStringList{"XD", "XE"}.contains(p.tipo->tipo.prefixo)) {
            passos << p.tipo->tipo.prefixo + u' ' + p.passo;
            depoisXE = p.tipo->tipo.prefixo == QLatin1String("XE");
        } else if (depoisXE) {
            passos << p.passo;
            depoisXE = false;
        }
    }
    EXPECT_EQ(passos, (QStringList{"XD 39/66", "XE 39/66", "40/66"}));
}

// The procurement kinds of a 2010 month: every line of a 3-character first
// field taken whatever its code, the 2010 tender and item lines, a repeated
// contract passed over and counted, DL's year as a text; no register row for
// an empty file.
TEST_F(Importacao2010, TheProcurementKinds)
{
    // %1 is the document code and %2 the commission's sequence. The file mixes a 504 among its 503
    // lines to show that the code is not compared, only its length. The last line has five
    // characters and is left out, hence 4 lines in the register.
    const QString comissao = QStringLiteral(R"("%1","027","11111111111",20100101,"%2","PORT1","1",0,"")");
    fonte(QStringLiteral("CL201001.LCO"),
          {comissao.arg(QStringLiteral("503"), QStringLiteral("01")), comissao.arg(QStringLiteral("503"), QStringLiteral("02")),
           comissao.arg(QStringLiteral("504"), QStringLiteral("03")), comissao.arg(QStringLiteral("503"), QStringLiteral("04")),
           QStringLiteral(R"("99999",4,,,,,,,)")});
    // Both contracts have the number CT1 and differ in %1, their value. The 1000 read back shows
    // that the first line is the one kept.
    const QString contrato = QStringLiteral(R"("511","027","11111111111","CT1",20100105,"1","01","",0,20100105,)"
                                            R"(20101231,"OBJETO",%1,0,"","",0)");
    fonte(QStringLiteral("CO201001.LCO"), {contrato.arg(QStringLiteral("1000.00")), contrato.arg(QStringLiteral("2000.00"))});
    fonte(QStringLiteral("DL201001.LCO"),
          {QStringLiteral(R"("507","027",20100102,"LIC1",2010,"02","01","10","301","0012","2","015","0001","33903000",)"
                          R"(500.00)")});
    // The twentieth field is blank. It is a decimal, and the blank is stored as 0 and not as a
    // null.
    fonte(QStringLiteral("LI201001.LCO"),
          {QStringLiteral(R"("501","027",20100102,"LIC1","1","OBJETO",1500.75,"11111111111","JURIDICO","22222222222",)"
                          R"(20100101,"01","33333333333","HOMOLOGA",20100120,"10:00",20100115,"1","1",,"JUST","ESCOLHA",)"
                          R"("FUND","GERENC")")});
    // 10 units at 2.50 make the 25.00 of the tenth field, which is stored as the winner's value.
    fonte(QStringLiteral("TL201001.LCO"),
          {QStringLiteral(R"("506","027",20100102,"LIC1",1,"ITEM","UN",10,2.50,25.00,"1","12345678901")")});
    // fonte leaves no file when it gets no lines, so the empty file is made by hand. It exists but
    // has nothing to take, and the register must show no row for 505.
    QFile lt(QDir(pasta).filePath(QStringLiteral("LT201001.LCO")));
    ASSERT_TRUE(lt.open(QIODevice::WriteOnly));
    lt.close();
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa2010(QStringLiteral("012010"), -1)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso2009});
    EXPECT_EQ(linhas(QStringLiteral("SELECT CL_TIPO_DOCUMENTO, CL_SEQ_COMISSAO FROM SIM_CL503 ORDER BY CL_SEQ_COMISSAO")),
              (QStringList{"503|01", "503|02", "504|03", "503|04"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT LI_MODALIDADE_PROCESSO, LI_VALOR_ESTIMADO, LI_SUPERIOR_DESCLASIFICATORIO, "
                                    "LI_ORGAO_GERENCIADOR, LI_COMPETENCIA FROM SIM_LI501")),
              QStringList{"1|1500.75|0|GERENC|012010"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT TL_UNIDADE_ITEM, TL_VALOR_VENCEDOR, TL_DOC_VENCEDOR FROM SIM_TL506")),
              QStringList{"UN|25|12345678901"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT CO_VALOR_TOTAL, CO_DATA_FIM_VIGENCIA FROM SIM_CO511")), QStringList{"1000|20101231"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT DL_EXERCICIO, DL_ELEMENTO, DL_VALOR, DL_DOTACAO, DL_COMPETENCIA FROM SIM_DL507")),
              QStringList{"2010|33903000|500|-|012010"});
    EXPECT_EQ(registro(QStringLiteral("012010")),
              (QStringList{"503|CL201001.LCO|COMISSÕES DE LICITAÇÃO|B|23|4|-|-", "501|LI201001.LCO|LICITAÇÃO|B|23|1|-|-",
                           "506|TL201001.LCO|LICITANTES|B|23|1|-|-", "507|DL201001.LCO|DOATAÇÕES UTILIZADAS EM LICITAÇÕES|B|23|1|-|-",
                           "511|CO201001.LCO|CONTRATOS|B|23|2|-|-"}));
}

namespace {

// %1 is the sequence within the day, %2 the law, %3 the kind of credit, and %4 and %5 the first
// and the last of the four amounts. The tests fill %1 with one arg call and the other four with a
// second, which takes its texts in the order of the markers.
const QString Credito2010 = QStringLiteral(R"("701","027",2010,20100105,%1,"02","01","04","122","0001","2","001","0000",)"
                                           R"("31900000",201001,"%2","DEC1","%3","0101",%4,0,0,%5)");
const QString Destino2010 = QStringLiteral(R"("704","027",2010,20100105,1,"02","01","04","122","0001","2","001","0000",)"
                                           R"("31900000",201001,75.25)");
const QString Convenio2010 = QStringLiteral(R"("802","027",20100105,1,201001,"UNIAO","CV1","OBJETO",20100105,20101231,)"
                                            R"(10.00,"001","1234","12345",1000.00)");
// %1 is the fourteenth field, the end date. It comes without quotes of its own and the line puts
// them round it, so a blank or a text with a letter leaves the line's structure whole.
const QString Diaria2010 = QStringLiteral(R"("805","027",2010,"02","01","11111111111","PORT1",20100101,201001,"MOTIVO",)"
                                          R"("FORTALEZA","CE",20100110,"%1",2.5,100.00,250.00,20100105,"00000001","001",)"
                                          R"("00000001")");
const QString Obra2010 = QStringLiteral(R"("901","027",20100105,"1","0001",2010,"02","01","OBRA","1",20101231,5000.00,)"
                                        R"("REG1","CREA1","ENGENHEIRO","11111111111",20100105,"11222333000144","EMPRESA",)"
                                        R"("REGEMP","8533330000","RUA C","62000000","FORTALEZA","CE")");

} // namespace

// The credit, agreement and works kinds of a 2010 month: CA's totals by
// kind of credit and of cover, only those above zero; DT's value from its
// sixteenth field; OS read from .OSE with its 25 fields, the firm's postal
// code and state as texts.
TEST_F(Importacao2010, TheCreditAndWorksKinds)
{
    // By kind, S has 100 + 50 = 150 and E has 30. By cover, the first amounts make 150 and the
    // last one 30. Both splits add up to the 180,00 of the total row.
    fonte(QStringLiteral("CA201001.CRD"),
          {Credito2010.arg(1).arg(QStringLiteral("LEI1"), QStringLiteral("S"), QStringLiteral("100.00"), QStringLiteral("0")),
           Credito2010.arg(2).arg(QStringLiteral("LEI1"), QStringLiteral("S"), QStringLiteral("50.00"), QStringLiteral("0")),
           Credito2010.arg(3).arg(QStringLiteral("LEI1"), QStringLiteral("E"), QStringLiteral("0"), QStringLiteral("30.00"))});
    fonte(QStringLiteral("DT201001.CRD"), {Destino2010});
    fonte(QStringLiteral("OS201001.OSE"), {Obra2010});
    // Has the right code but the extension .OUT. It must not be read: the register names the .OSE
    // file alone, with its one line.
    fonte(QStringLiteral("OS201001.OUT"), {QStringLiteral(R"("901","027","NADA")")});
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa2010(QStringLiteral("012010"), -1)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso2009});
    EXPECT_EQ(linhas(QStringLiteral("SELECT CA_TIPO_CREDITO, CA_VALOR_SUPERAVITE, CA_VALOR_ANULACAO, CA_COMPETENCIA "
                                    "FROM SIM_CA701 ORDER BY CA_SEQ_DIA_ABERTURA")),
              (QStringList{"S|100|0|012010", "S|50|0|012010", "E|0|30|012010"}));
    // The opening date's column begins with DR_, unlike the others of this table, so a query built
    // from the prefix would not find it.
    EXPECT_EQ(linhas(QStringLiteral("SELECT DR_DATA_ABERTURA, DT_DATA_REFERENCIA, DT_VALOR_REMANEJADO FROM SIM_DT704")),
              QStringList{"20100105|201001|75.25"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT OS_DATA_INICIO, OS_VALOR_TOTAL, OS_INICIO_RESPONSABILIDADE, OS_ENDERECO_EMPRESA, "
                                    "OS_CEP_EMPRESA, OS_MUNICIPIO_EMPRESA, OS_UF_EMPRESA, OS_COMPETENCIA FROM SIM_OS901")),
              QStringList{"20100105|5000|20100105|RUA C|62000000|FORTALEZA|CE|012010"});
    EXPECT_EQ(registro(QStringLiteral("012010")),
              (QStringList{"701|CA201001.CRD|ABERTURA DE CRÉDITOS ADICONAIS|B|24 Crédito Total|3|180,00|-",
                           "-|-|-|B|240Suplementar|-|150,00|-", "-|-|-|B|241Especial|-|30,00|-",
                           "-|-|-|B|242Superavit|-|150,00|-", "-|-|-|B|245Por Anulação|-|30,00|-",
                           "704|DT201001.CRD|DESTINO DE REMANEJAMENTO, TRANSPOSIÇÃO E REMANEJAMENTO|B|23|1|-|-",
                           "901|OS201001.OSE|OBRAS E SERVIÇOS DE ENGENHARIA|B|23|1|-|-"}));

    // February: openings of no amount register the credit row alone, empty.
    for (const char *nome : {"CA201001.CRD", "DT201001.CRD", "OS201001.OSE", "OS201001.OUT"})
        QFile::remove(QDir(pasta).filePath(QString::fromLatin1(nome)));
    fonte(QStringLiteral("CA201002.CRD"),
          {Credito2010.arg(1).arg(QStringLiteral("LEI2"), QStringLiteral("S"), QStringLiteral("0"), QStringLiteral("0"))});
    ScriptedPrompt fevereiro;
    ASSERT_TRUE(importa2010(QStringLiteral("022010"), -1)) << fevereiro.texts().join(u'\n').toStdString();
    EXPECT_EQ(registro(QStringLiteral("022010")),
              QStringList{"701|CA201002.CRD|ABERTURA DE CRÉDITOS ADICONAIS|B|24 Crédito Total|1|-|-"});
}

// A line of these kinds that cannot go in ends the run, naming file and
// line, and nothing of the month stays: a repeated agreement, an empty
// per-diem end date or one that is no whole number, a law wider than its
// column (not cut).
TEST_F(Importacao2010, ARefusedCreditOrAgreementLineEndsTheRun)
{
    // Each case gives one file, its lines and the start of the message. Where the second line is
    // the one refused, the first is a good one that was already stored and has to disappear again.
    const struct {
        const char *arquivo;
        QStringList linhas;
        const char *mensagem;
    } casos[] = {
        {"CF201001.OUT", {Convenio2010, Convenio2010}, "Arquivo CF201001.OUT, linha 2: "},
        {"DA201001.OUT", {Diaria2010.arg(QString())}, "Arquivo DA201001.OUT, linha 1, campo C14: '' is not a valid integer"},
        {"DA201001.OUT", {Diaria2010.arg(QStringLiteral("1001A"))}, "Arquivo DA201001.OUT, linha 1, campo C14: '1001A'"},
        {"CA201001.CRD",
         {Credito2010.arg(1).arg(QStringLiteral("LEI1"), QStringLiteral("S"), QStringLiteral("1.00"), QStringLiteral("0")),
          Credito2010.arg(2).arg(QString(21, u'L'), QStringLiteral("S"), QStringLiteral("1.00"), QStringLiteral("0"))},
         "Arquivo CA201001.CRD, linha 2, campo 16"},
    };
    // A good file read along with each case. Its table has to be empty afterwards, which shows
    // that the whole run is undone and not just the file that failed.
    fonte(QStringLiteral("GE201001.BAS"), {Gestor2010.arg(QStringLiteral("1"), QStringLiteral("11111111111"))});
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        fonte(QString::fromLatin1(c.arquivo), c.linhas);
        ScriptedPrompt prompt;
        EXPECT_FALSE(importa2010(QStringLiteral("012010"), -1));
        ASSERT_EQ(prompt.texts().size(), 1);
        // Only the start is compared, because the end can be in the words of the database or of
        // the conversion.
        EXPECT_TRUE(prompt.texts()[0].startsWith(QString::fromUtf8(c.mensagem))) << prompt.texts()[0].toStdString();
        EXPECT_EQ(conta(QStringLiteral("SIM_GE101")), 0);
        EXPECT_EQ(conta(QStringLiteral("SIM_CA701")), 0);
        EXPECT_TRUE(registro(QStringLiteral("012010")).isEmpty());
        // Left in the folder, the file could stop the next case before its own file is reached.
        QFile::remove(QDir(pasta).filePath(QString::fromLatin1(c.arquivo)));
    }
}

namespace {

// %1 is the agent's document. The line has all 39 fields of the layout, and most dates and texts
// differ from each other so that a shifted field shows in the check.
const QString Agente2010 = QStringLiteral(
    R"("951","027",2010,"02","01","%1","1","1","EXP1","1",20100101,"1","AMP1",20100102,20100103,20100104,"MAT1",)"
    R"("1","1","1","123456","01",40,"RG1","SSP","TE1","1","1","M","JOSE","MAE","PAI","RUA A","8533330000",19800101,)"
    R"(2,201001,1,"12345678901")");
// %1 is the sheet's number, %2 its amount and %3 the last digit of a date. The date stands before
// the amount in the line, but chained calls fill the markers by number: 1, 1000.00 and 5 give
// sheet 1, the amount 1000.00 and the date 20100105.
const QString Folha2010 = QStringLiteral(R"("958","027",2010,"02","01",201001,"%1",2010010%3,201001,%2,0,0)");
// %1 is the item's number and %2 its publication date. The date is unquoted, so an empty text
// leaves a blank twelfth field.
const QString Item2010 = QStringLiteral(R"("954","027",%1,"1","SALARIO","1","LEI1",20100101,20100101,"NORMA1",20100101,)"
                                        R"(%2,"1",201001)");
// %1 is the agent's document and %2 the amount of item 10. The item and the agent have to be
// brought by the other files, or the table refuses the line.
const QString AgenteFolha2010 = QStringLiteral(R"("959","027",2010,"02","01",201001,"01",20100105,"%1","1","1","EXP1",10,)"
                                               R"(%2,"1")");

} // namespace

// The payroll and patrimony kinds of a 2010 month: AP's 39 fields in their
// columns, FP's and AF's running totals (a refused AF line counted in its
// total), an item stored already or repeated kept out but counted, BO's
// title as it stands; the file-less steps show their texts between AF and BP.
TEST_F(Importacao2010, ThePayrollAndPatrimonyKinds)
{
    fonte(QStringLiteral("AP201001.CPF"), {Agente2010.arg(QStringLiteral("11111111111"))});
    // 1000.00 + 234.56 is registered as 1.234,56, with a point between the thousands.
    fonte(QStringLiteral("FP201001.CPF"), {Folha2010.arg(1).arg(QStringLiteral("1000.00")).arg(5),
                                           Folha2010.arg(2).arg(QStringLiteral("234.56")).arg(5)});
    // The first line is the one stored: item 11 is on record since December 2009, and the third
    // line repeats item 10. All three count in the register.
    fonte(QStringLiteral("IR201001.CPF"), {Item2010.arg(10).arg(20100102), Item2010.arg(11).arg(20100102),
                                           Item2010.arg(10).arg(20100102)});
    // The second agent has no item granted: its line is refused.
    fonte(QStringLiteral("CR201001.CPF"), {QStringLiteral(R"("956","027",2010,"02","01","11111111111","1","1","EXP1",10,)"
                                                          R"("CONC1","1",20100101,20100101,201001)")});
    // The register's 1.700,50 is 1500.00 + 200.50, so it takes in the refused second line, while
    // the table holds 1500 alone. The number of lines is 2 for the same reason.
    fonte(QStringLiteral("AF201001.CPF"), {AgenteFolha2010.arg(QStringLiteral("11111111111"), QStringLiteral("1500.00")),
                                           AgenteFolha2010.arg(QStringLiteral("99999999999"), QStringLiteral("200.50"))});
    fonte(QStringLiteral("BO201001.PAT"),
          {QStringLiteral(R"("981","027","TOMBO1",20100105,201001,2010,"02","01","11111111111","1","1","EXP1")")});
    fonte(QStringLiteral("RB201001.PAT"),
          {QStringLiteral(R"("982","027","TOMBO1",20100105,201001,2010,"02","01","11111111111","1","1","EXP1","1",)"
                          R"(80.00,"MOTIVO")")});
    // Has to be in place before the run. It is the one item 11 found afterwards, with its December
    // month and a null date that the file's 20100102 must not fill.
    db().exec(QStringLiteral("INSERT INTO SIM_IR954 (IR_ITEM, IR_DESCRICAO, IR_COMPETENCIA) VALUES (11, 'ANTES', '122009')"));
    QStringList passos;
    ctx.mostraArquivo = [&](const QString &, const QString &passo) { passos << passo; };
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa2010(QStringLiteral("012010"), -1)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(prompt.texts(), QStringList{Sucesso2009});
    EXPECT_EQ(linhas(QStringLiteral("SELECT AP_DATA_AMPARO, AP_DATA_PUBLICACAO, AP_DATA_POSSE, AP_CARGA_HARARIA, AP_RG, "
                                    "AP_ORGAO_EXP_RG, AP_TE, AP_NOME, AP_DATA_NASCIMENTO, AP_NUM_DEPENDENTES, "
                                    "AP_DATA_REFERENCIA, AP_COMPETENCIA, AP_TIPO_PROGRAMA, AP_PIS_PASEP FROM SIM_AP951")),
              QStringList{"20100102|20100103|20100104|40|RG1|SSP|TE1|JOSE|19800101|2|201001|012010|1|12345678901"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT IR_ITEM, IR_DATA_PUBLIC_NORMA, IR_COMPETENCIA FROM SIM_IR954 ORDER BY IR_ITEM")),
              (QStringList{"10|20100102|012010", "11|-|122009"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT AF_CPF, AF_VALOR_ITEM FROM SIM_AF959")), QStringList{"11111111111|1500"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT RB_EXERCICIO, RB_SITUACAO, RB_VALOR_BEM FROM SIM_RB982")), QStringList{"2010|1|80"});
    // AP, IR, CR and BO have no amount and register an empty text as their sum; FP, AF and RB
    // register a formatted one. None of these rows has the null sum seen with the receipts and
    // expenses.
    EXPECT_EQ(registro(QStringLiteral("012010")),
              (QStringList{"951|AP201001.CPF|AGENTES PUBLICOS|B|3|1||-",
                           "958|FP201001.CPF|FOLHAS DE PAGAMNETO|B|3|2|1.234,56|-",
                           "954|IR201001.CPF|ÍTENS REMUNERATORIOS|B|3|3||-",
                           "956|CR201001.CPF|CONCESSÃO DE ÍTENS REMUNERATÓRIOS|B|3|1||-",
                           "959|AF201001.CPF|AGENTES DA FOLHA DE PAGAMNETO|B|3|2|1.700,50|-",
                           "981|BO201001.PAT|Bens por Unidade Orçamentária|B|4|1||-",
                           "982|RB201001.PAT|Baixas de Bens Incorporados|B|4|1|80,00|-"}));
    // 51/66 is the step of the payroll agents, so the list from there on shows the steps that
    // follow even though most read nothing in this test. 52/66 comes twice, which makes ten
    // entries for nine numbers.
    const auto af = passos.indexOf(QStringLiteral("51/66"));
    ASSERT_GE(af, 0);
    EXPECT_EQ(passos.mid(af), (QStringList{"51/66", "52/66", "52/66", "53/66", "54/66", "55/66", "56/66", "57/66",
                                           "58/66", "59/66"}));

    // February, for a chamber: sheets of no amount register a formatted
    // zero; the chamber registers no item row.
    for (const char *nome : {"AP201001.CPF", "FP201001.CPF", "IR201001.CPF", "CR201001.CPF", "AF201001.CPF", "BO201001.PAT",
                             "RB201001.PAT"})
        QFile::remove(QDir(pasta).filePath(QString::fromLatin1(nome)));
    db().exec(QStringLiteral("UPDATE ENTIDADE SET ENTTIPO = 3"));
    // The amount is 0 and the register shows 0,00, where a credit opening without an amount leaves
    // a null.
    fonte(QStringLiteral("FP201002.CPF"), {Folha2010.arg(1).arg(QStringLiteral("0")).arg(6)});
    fonte(QStringLiteral("IR201002.CPF"), {Item2010.arg(12).arg(20100202)});
    ScriptedPrompt fevereiro;
    ASSERT_TRUE(importa2010(QStringLiteral("022010"), -1)) << fevereiro.texts().join(u'\n').toStdString();
    EXPECT_EQ(registro(QStringLiteral("022010")), QStringList{"958|FP201002.CPF|FOLHAS DE PAGAMNETO|B|3|1|0,00|-"});
    EXPECT_EQ(conta(QStringLiteral("SIM_IR954"), QStringLiteral("IR_ITEM = 12")), 1);
}

// A refused payroll sheet and an item's publication that is no whole
// number end the run, nothing changed; a refused agent passes over.
TEST_F(Importacao2010, ARefusedSheetEndsTheRunARefusedAgentPassesOver)
{
    // The same agent twice. The second is refused and passed over, so the agents do not decide how
    // these runs end.
    fonte(QStringLiteral("AP201001.CPF"), {Agente2010.arg(QStringLiteral("11111111111")),
                                           Agente2010.arg(QStringLiteral("11111111111"))});
    // The same sheet twice. FP has no such leave: the refusal of the second line ends the run and
    // the message names it.
    fonte(QStringLiteral("FP201001.CPF"), {Folha2010.arg(1).arg(QStringLiteral("10.00")).arg(5),
                                           Folha2010.arg(1).arg(QStringLiteral("10.00")).arg(5)});
    {
        ScriptedPrompt prompt;
        EXPECT_FALSE(importa2010(QStringLiteral("012010"), -1));
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("Arquivo FP201001.CPF, linha 2: ")))
            << prompt.texts()[0].toStdString();
        // The agent was stored in an earlier step of the same run and is gone with it.
        EXPECT_EQ(conta(QStringLiteral("SIM_AP951")), 0);
    }
    // From here the sheets are good, and the item's blank date is what ends the run. This message
    // names the field as well, because the conversion fails and not the table.
    fonte(QStringLiteral("FP201001.CPF"), {Folha2010.arg(1).arg(QStringLiteral("10.00")).arg(5)});
    fonte(QStringLiteral("IR201001.CPF"), {Item2010.arg(10).arg(QString())});
    {
        ScriptedPrompt prompt;
        EXPECT_FALSE(importa2010(QStringLiteral("012010"), -1));
        ASSERT_EQ(prompt.texts().size(), 1);
        EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("Arquivo IR201001.CPF, linha 1, campo C12: ")))
            << prompt.texts()[0].toStdString();
        EXPECT_EQ(conta(QStringLiteral("SIM_FP958")), 0);
    }
    // With the item file gone nothing ends the run any more. The same agent lines now give one
    // stored row and 2 lines in the register.
    QFile::remove(QDir(pasta).filePath(QStringLiteral("IR201001.CPF")));
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa2010(QStringLiteral("012010"), -1)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SIM_AP951")), 1);
    EXPECT_EQ(registro(QStringLiteral("012010")),
              (QStringList{"951|AP201001.CPF|AGENTES PUBLICOS|B|3|2||-", "958|FP201001.CPF|FOLHAS DE PAGAMNETO|B|3|1|10,00|-"}));
}

// Gauge1 runs over every line read, a line of no 3-character code among
// them, but in the payroll and patrimony steps, where it counts the lines
// taken.
TEST_F(Importacao2010, TheFileGaugeCountsEveryLineReadButInThePayrollSteps)
{
    // The call with two texts fills both markers in one pass and does not look again at what it
    // put in, so the %1 given for the document stays as a marker for the calls below.
    const QString gestor = Gestor2010.arg(QStringLiteral("1"), QStringLiteral("%1"));
    fonte(QStringLiteral("GE201001.BAS"),
          {gestor.arg(QStringLiteral("11111111111")), QStringLiteral(R"("1010","027",,,,,,,,,,,,,,)"),
           gestor.arg(QStringLiteral("22222222222")), gestor.arg(QStringLiteral("33333333333"))});
    const QString agente = Agente2010.arg(QStringLiteral("11111111111"));
    // The odd line has two fields and 37 commas, thus the 39 fields of the layout; its
    // four-character code is the one reason to leave it out.
    fonte(QStringLiteral("AP201001.CPF"), {agente, QStringLiteral(R"("9510","027")") + QString(37, u','), agente, agente});
    std::vector<int> valores;
    // Values of 0 are left out, so the list holds the advances and not the resets.
    ctx.progressoArquivo = [&](int p) {
        if (p > 0)
            valores.push_back(p);
    };
    ScriptedPrompt prompt;
    ASSERT_TRUE(importa2010(QStringLiteral("012010"), -1)) << prompt.texts().join(u'\n').toStdString();
    // Both files have four lines, three of them taken. GE's gauge advances with each line read and
    // reaches 100. AP's counts the lines taken out of four read, 1/4, 2/4 and 3/4, and stops at
    // 75. A repeated agent still counts as taken.
    EXPECT_EQ(valores, (std::vector<int>{25, 50, 75, 100, 25, 50, 75}));
    EXPECT_EQ(registro(QStringLiteral("012010")),
              (QStringList{"101|GE201001.BAS|GESTORES MUNICIPAIS|A|2|3|-|-", "951|AP201001.CPF|AGENTES PUBLICOS|B|3|3||-"}));
}

// The budget files alone show "Arquivos do Sim" and "0/7" on the month's
// and folder's labels before the first file; the monthly run leaves them.
TEST_F(Importacao2010, TheBudgetFilesAloneShowTheirLabels)
{
    // The folder is empty, so the first run leaves nothing on record and the second meets no
    // question.
    for (int modo : {2, 0}) {
        SCOPED_TRACE(modo);
        QStringList rotulos;
        ctx.mostraRotulos = [&](const QString &mesAno, const QString &pastaRotulo) { rotulos << mesAno << pastaRotulo; };
        ScriptedPrompt prompt;
        ASSERT_TRUE(importa2010(QStringLiteral("012010"), modo)) << prompt.texts().join(u'\n').toStdString();
        EXPECT_EQ(rotulos, (modo == 2 ? QStringList{"Arquivos do Sim", "0/7"} : QStringList{}));
    }
}

// A decimal holding a comma is no amount: the run ends naming file, line
// and field, nothing changed.
TEST_F(Importacao2010, ADecimalHoldingACommaEndsTheRun)
{
    // The organ is read before the file with the comma, so its row has to be undone when the run
    // ends.
    fonte(QStringLiteral("OR201001.BAS"), {Orgao2010.arg(QStringLiteral("PREFEITURA"))});
    // The amount is in quotes, so its comma does not split the field: the line keeps its seven
    // fields and the last one reads 10,50.
    fonte(QStringLiteral("XC201001.BAS"), {QStringLiteral(R"("107","027",2010,1001,201001,"CONTA","10,50")")});
    ScriptedPrompt prompt;
    EXPECT_FALSE(importa2010(QStringLiteral("012010"), -1));
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts()[0].startsWith(QStringLiteral("Arquivo XC201001.BAS, linha 1, campo 7")))
        << prompt.texts()[0].toStdString();
    EXPECT_TRUE(prompt.texts()[0].contains(QStringLiteral("\"10,50\" não é um valor"))) << prompt.texts()[0].toStdString();
    EXPECT_EQ(conta(QStringLiteral("SIM_OR103")), 0);
}

// A damaged file of the 2010 layout is refused whole, naming its file and
// line; nothing of the run stays.
TEST_F(Importacao2010, ADamagedFileIsRefusedWholeNamingItsLine)
{
    fonte(QStringLiteral("OR201001.BAS"), {Orgao2010.arg(QStringLiteral("PREFEITURA"))});
    // The helper works on the revenue file here, whose line has 8 fields. RE passes over a row the
    // table refuses, but a line that cannot be read ends the run for this kind too.
    testing_support::confereArquivosDanificados(
        db(), QDir(pasta).filePath(QStringLiteral("RE201001.ORC")),
        QStringLiteral(R"("201","027",201000,"02","01","111202000000","IPTU",1000.50)"), 8,
        QStringLiteral("Arquivo RE201001.ORC, linha 1, campo "), [&](const std::string &) {
            ScriptedPrompt prompt;
            return importa2010(QStringLiteral("012010"), -1) ? QString() : prompt.texts().value(prompt.texts().size() - 1);
        });
}
