/*
 * Checks the import of a municipality's yearly budget files into the SIM tables and the
 * registries, by calling ImportaOrcamentoSim2009 directly and through the TExporta window. Each
 * test works on its own copy of the folder and its own database, so it may delete files or load
 * rows without touching the fixtures. Progress reaches the tests through the callback in ctx,
 * messages through the scripted prompt, and stored rows through linhas(), which turns a query into
 * comparable text. The two failure tests photograph the tables with tudo() and require the same
 * picture after the error.
 */
#include "sim/tools/ImportaOrcamentoSim.h"

#include "TestSupport.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "sim/tools/FExporta.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The seven files of a municipality's 2009 budget (and an OR file of 2023
// that is not read), copied into a folder of the test.
class OrcamentoSim2009 : public ::testing::Test {
protected:
    // gtest builds the fixture anew for each test, so this setup precedes each one. The members
    // are already constructed when the body runs, which lets it use raiz for the folder and the
    // database behind sql().
    OrcamentoSim2009()
    {
        pasta = QDir(raiz.path()).filePath(QStringLiteral("orcamento"));
        QDir().mkpath(pasta);
        // The fixture folder is only read: the test that removes PG200901.ORC removes it from the
        // copy.
        const QDir origem(testing_support::fixturePath(QStringLiteral("sim/orcamento2009")));
        for (const QString &nome : origem.entryList(QDir::Files))
            QFile::copy(origem.filePath(nome), QDir(pasta).filePath(nome));
        // A classification the registry already holds.
        sql("INSERT INTO NATUREZARECEITA (NATCOD, NATNOME) VALUES ('172101000000', 'Cota-parte do FPM')");
        // Each progress call becomes one entry "title|step", such as "Importando Receita
        // RE-201|3/7", so the texts and their order are compared together.
        ctx.pastaOrigem = pasta;
        ctx.mostraArquivo = [this](const QString &titulo, const QString &passo) { etapas << titulo + u'|' + passo; };
    }
    platform::Database &db() { return t.db(); }
    void sql(const char *s) { db().exec(QString::fromUtf8(s)); }
    // Gives one string per row, the columns joined by "|", with "~" for a null so that it is not
    // mistaken for an empty text. Rows come in the database's order unless the query sorts them,
    // so a query that expects several rows needs an ORDER BY.
    QStringList linhas(const QString &sql)
    {
        QStringList r;
        platform::Query q(db(), sql);
        q.exec();
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.columnCount(); ++i)
                c << (q.isNull(i) ? QStringLiteral("~") : q.value(i).toString());
            r << c.join(u'|');
        }
        return r;
    }
    // Every table the import writes, whole.
    QStringList tudo()
    {
        // SIM_OR103 and SIM_UO104 contribute their rows, the other seven tables a count each.
        // Comparing two results thus shows added or removed rows in all nine, and changed values
        // in the first two.
        return linhas(QStringLiteral("SELECT * FROM SIM_OR103")) + linhas(QStringLiteral("SELECT * FROM SIM_UO104")) +
               linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_RE201")) +
               linhas(QStringLiteral("SELECT COUNT(*) FROM ORGAO")) +
               linhas(QStringLiteral("SELECT COUNT(*) FROM UNIDADEORCAMENTARIA")) +
               linhas(QStringLiteral("SELECT COUNT(*) FROM NATUREZARECEITA")) +
               linhas(QStringLiteral("SELECT COUNT(*) FROM ORCAMENTORECEITA")) +
               linhas(QStringLiteral("SELECT COUNT(*) FROM PREVISAOFONTERECEITA")) +
               linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_EP2004"));
    }

    testing_support::TempRoot raiz;
    testing_support::TempDatabase t;
    // Stands in for the user: the messages of the import are read back through texts().
    testing_support::ScriptedPrompt prompt;
    QString pasta;
    ContextoImportacaoSim ctx;
    QStringList etapas;
};

TEST_F(OrcamentoSim2009, LoadsTheHistoryAndTheRegistriesLineByLine)
{
    ImportaOrcamentoSim2009(ctx, db());
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos do Sim Importados com Sucesso! ")});
    // The steps do not follow the document numbers: EP-204 runs last, after PG-205.
    EXPECT_EQ(etapas, (QStringList{QStringLiteral("Importando Órgãos  OR-103|1/7"),
                                   QStringLiteral("Importando Unidades Orçamentárias UO-104|2/7"),
                                   QStringLiteral("Importando Receita  RE-201|3/7"),
                                   QStringLiteral("Importando Despesa  DE-202|4/7"),
                                   QStringLiteral("Importando Despesa  PA-203|5/7"),
                                   QStringLiteral("Importando Despesa  PG-205|6/7"),
                                   QStringLiteral("Importando Despesa  EP-204|7/7")}));

    // Organs: the trailer line and the 2023 file write nothing; the phone loses its first digit.
    EXPECT_EQ(linhas(QStringLiteral("SELECT OR_TIPO_DOCUMENTO, OR_CODIGO_MUNICIPIO, OR_EXERCICIO, OR_CODIGO_ORGAO, "
                                    "OR_TIPO_UNIDADE, OR_NOME, OR_CNPJ, OR_ENDERECO, OR_CEP, OR_FONE, OR_FAX, OR_EMAIL, "
                                    "OR_COMPETENCIA, GOVERNO FROM SIM_OR103")),
              QStringList{QStringLiteral("103|012|200900|01|02|PREFEITURA MUNICIPAL DE AURORA|07123456000199|RUA "
                                         "CENTRAL, 100|63360000|88935401234|8835401235|pm@aurora.ce.gov.br|002009|~")});
    // The registry holds shortened values. The fax loses its first digit as well, 8835401235
    // becoming 835401235, while SIM_OR103 keeps both numbers whole. ORGABREV is the first 20
    // characters of the name, which here ends just before " DE AURORA".
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORGCODIGO, ORGNOME, ORGABREV, ORGTIPOUNIDADEADM, ORGCNPJ, ORGENDERECO, "
                                    "ORGCEP, ORGFONE, ORGFAX, ORGEMAIL FROM ORGAO")),
              QStringList{QStringLiteral("01|PREFEITURA MUNICIPAL DE AURORA|PREFEITURA MUNICIPAL|02|07123456000199|RUA "
                                         "CENTRAL, 100|63360000|8935401234|835401235|pm@aurora.ce.gov.br")});
    // Units: "D" is administration 1, any other 2.
    EXPECT_EQ(linhas(QStringLiteral("SELECT UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, UO_TIPO_UNIDADE, UO_NOME, UO_TIPO_ADM, "
                                    "UO_EXERCICIO, UO_COMPETENCIA FROM SIM_UO104 ORDER BY 2")),
              (QStringList{"01|01|02|GABINETE DO PREFEITO|D|200900|002009",
                           "01|02|02|SECRETARIA MUNICIPAL DE EDUCACAO E DESPORTO|I|200900|002009"}));
    // UNDUNIFICADO joins organ and unit, so "01" and "02" give "0102". UNDABREV is cut at 20
    // characters: the first name has exactly 20 and stays whole, the second loses " DE EDUCACAO E
    // DESPORTO".
    EXPECT_EQ(linhas(QStringLiteral("SELECT UNDCODORGAO, UNDCODIGO, UNDTIPOUNIDADEADM, UNDNOME, UNDTIPOADM, "
                                    "UNDUNIFICADO, UNDABREV FROM UNIDADEORCAMENTARIA ORDER BY 2")),
              (QStringList{"01|01|02|GABINETE DO PREFEITO|1|0101|GABINETE DO PREFEITO",
                           "01|02|02|SECRETARIA MUNICIPAL DE EDUCACAO E DESPORTO|2|0102|SECRETARIA MUNICIPAL"}));
    // Revenue: the trailer line still adds its forecast; ORCCOD counts every line.
    EXPECT_EQ(linhas(QStringLiteral("SELECT RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, RE_CODIGO_RUBRICA, RE_DESCRICAO, "
                                    "RE_PREVISAO, RE_COMPETENCIA FROM SIM_RE201 ORDER BY 3")),
              (QStringList{"01|01|111202000000|IPTU|1500|002009", "01|02|172101000000|FPM|90000.5|002009"}));
    // Only the classification that was missing is added, with its fixed type, level and dots. The
    // one inserted by the fixture keeps its own name, not the file's "FPM", and its nulls stay
    // null.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NATCOD, NATNOME, NATTIPO, NATNIVEL, NATLOCALIZACAO, NATUSO FROM "
                                    "NATUREZARECEITA ORDER BY 1")),
              (QStringList{"111202000000|IPTU|1|7|.|.", "172101000000|Cota-parte do FPM|~|~|~|~"}));
    // The budget row takes its name from the file, so 172101000000 is "FPM" here although the
    // registry calls it "Cota-parte do FPM".
    EXPECT_EQ(linhas(QStringLiteral("SELECT ORCCOD, ORCPREVISAO, ORCTIPORECEITA, ORCNATUREZARECEITA, ORCNOME, ORCORGAO, "
                                    "ORCUNIDADE, ORCORGAOUNIDADE FROM ORCAMENTORECEITA ORDER BY 1")),
              (QStringList{"1|1500|1|111202000000|IPTU|01|01|0101", "2|90000.5|1|172101000000|FPM|01|02|0102"}));
    // Two budget rows but three forecasts: the 5 comes from the trailer line and carries the same
    // codes as the 1500. Sorting is by number, since as text 1500 would come before 5.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PRENATUREZARECEITA, PRETIPOORCAMENTO, PREFONTERECURSO, PREORGAO, "
                                    "PREUNIDADE, PREORGAUNIDADE, PREVALOR FROM PREVISAOFONTERECEITA ORDER BY 7")),
              (QStringList{"111202000000|1|0101|01|01|0101|5", "111202000000|1|0101|01|01|0101|1500",
                           "172101000000|1|0101|01|02|0102|90000.5"}));
    // Expense.
    EXPECT_EQ(linhas(QStringLiteral("SELECT DE_CODIGO_ORGAO, DE_CODIGO_UNIDADE, DE_CLASSIFICACAO, DE_ELEMENTO, DE_FIXADO, "
                                    "DE_COMPETENCIA FROM SIM_DE202")),
              QStringList{QStringLiteral("01|01|33903000|MATERIAL DE CONSUMO|5000|002009")});
    // Codes are compared with their leading zeros, "04" and "0001", which a numeric conversion
    // would drop.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PA_CODIGO_FUNCAO, PA_CODIGO_SUBFUNCAO, PA_CODIGO_PROGRAMA, PA_CODIGO_PA, "
                                    "PA_NUMERO_PA, PA_NUMERO_SUBPA, PA_CODIGO_TIPO_ORCAMENTO, PA_NOME_PA, "
                                    "PA_DESCRICAO_PA, PA_VALOR, PA_COMPETENCIA FROM SIM_PA203")),
              QStringList{QStringLiteral("04|122|0001|2|1|0001|F|MANUTENCAO DO GABINETE|Manter as atividades|12000|"
                                         "002009")});
    // The exercise 200900 stands beside the competence 002009, the same digits with the year last.
    // The other SIM tables read in this test hold that competence too.
    EXPECT_EQ(linhas(QStringLiteral("SELECT PG_TIPO_DOCUMENTO, PG_EXERCICIO, PG_CODIGO, PG_NOME, PG_COMPETENCIA FROM "
                                    "SIM_PG205")),
              QStringList{QStringLiteral("205|200900|0001|ADMINISTRACAO GERAL|002009")});
    // This row ties the others together: unit 01/01, the activity 04|122|0001|2|1|0001 of
    // SIM_PA203 and the element 33903000 of SIM_DE202, with the same 5000.
    EXPECT_EQ(linhas(QStringLiteral("SELECT EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, "
                                    "EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, EP_NUMERO_SUBPA, EP_ELEMENTO, "
                                    "EP_VALOR, EP_COMPETENCIA FROM SIM_EP2004")),
              QStringList{QStringLiteral("01|01|04|122|0001|2|1|0001|33903000|5000|002009")});
}

// A repeated load neither replaces the first nor adds to it. The picture is taken after the first
// run, so the comparison covers whatever the second one wrote before the error.
TEST_F(OrcamentoSim2009, ASecondImportEndsWithTheErrorAndAddsNothing)
{
    ImportaOrcamentoSim2009(ctx, db());
    const QStringList antes = tudo();
    EXPECT_THROW(ImportaOrcamentoSim2009(ctx, db()), DatabaseError);
    EXPECT_EQ(tudo(), antes);
}

// PG is the sixth of the seven steps. The five kinds before it are present and readable, so the
// unchanged tables show that none of them was stored ahead of the missing one.
TEST_F(OrcamentoSim2009, AMissingFileStopsTheImportBeforeAnythingIsWritten)
{
    const QStringList antes = tudo();
    ASSERT_TRUE(QFile::remove(QDir(pasta).filePath(QStringLiteral("PG200901.ORC"))));
    try {
        ImportaOrcamentoSim2009(ctx, db());
        FAIL() << "no error";
    } catch (const VarneoError &e) {
        // The message has to name the file, so that the user knows which one to supply.
        EXPECT_TRUE(e.message().contains(QStringLiteral("PG200901.ORC"))) << e.message().toStdString();
    }
    EXPECT_EQ(tudo(), antes);
}

// The same import driven by the form. The test's ctx is not used here: the folder goes in through
// definePasta(), and the progress shows in Label2 and Gauge2.
TEST_F(OrcamentoSim2009, WindowImportsTheChosenFolderAndEscCloses)
{
    // QPointer turns null when the object is destroyed. The test never deletes the window itself,
    // so the null at the end proves that closing freed it.
    QPointer<TExporta> w = new TExporta(db());
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Importar Orçamento"));
    EXPECT_FALSE(w->FileListBox1->isEnabled());
    EXPECT_TRUE(w->Edit1->isHidden());
    // The folder has to be set before the click, which runs the whole import before it returns.
    w->definePasta(pasta);
    w->Button1->click();
    EXPECT_EQ(w->Edit1->text(), pasta);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("7/7"));
    EXPECT_EQ(w->Gauge2->value(), 100);
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos do Sim Importados com Sucesso! ")});
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &esc);
    // No event loop runs in the test, so a deletion asked for with deleteLater() stays queued
    // until it is dispatched here. Without this line the window would still exist at the last
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

}
