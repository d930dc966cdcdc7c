/*
 * Checks the import of budget and tender files into a temporary database, from the parsing of one
 * amount up to the button in the window. Two fixtures copy sample files to a temporary folder, so
 * a test may damage, replace or delete them and then call importa(), which tells whether the run
 * completed. The checks read the tables back as text rows. Tests of stopped runs compare the
 * tables before and after, because a run that stops must leave no trace. Where a test imports
 * several times, a new ScriptedPrompt keeps the messages of the runs apart, and tables of cases
 * reset folder and options in between.
 */
#include "imports/OrcamentoTribunal.h"
#include "imports/FimportaOrcamento.h"

#include "platform/AnsiText.h"
#include "platform/Database.h"
#include "platform/Handler.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QFile>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedPrompt;

QString u8(const char *t)
{
    return QString::fromUtf8(t);
}

class OrcamentoTribunal : public ::testing::Test {
protected:
    // The default run is January 2024 with no unit filter, and it writes the history without the
    // registry. Tests change ctx or the files before they call importa().
    OrcamentoTribunal()
    {
        // Source 2999999999 occurs in the sample files but not here, so a run that fills the
        // registry meets a missing source. Element 39 lends its name to nature 33903900, which
        // comes without a description.
        sql("INSERT INTO ENTIDADE (ENTCOD, ENTNOME, ENTTIPO, ENTEXERCICIO) VALUES (1, 'PREFEITURA', 1, 2024);"
            "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1500000000', 'RECURSOS NÃO VINCULADOS');"
            "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1600000000', 'TRANSFERÊNCIAS DO FUNDEB');"
            "INSERT INTO FUNCOES (FUNCODIGO, FUNNOME) VALUES ('04', 'ADMINISTRAÇÃO');"
            "INSERT INTO FUNCOES (FUNCODIGO, FUNNOME) VALUES ('10', 'SAÚDE');"
            "INSERT INTO SUBFUNCOES (SUBCODIGO, SUBNOME) VALUES ('122', 'ADMINISTRAÇÃO GERAL');"
            "INSERT INTO SUBFUNCOES (SUBCODIGO, SUBNOME) VALUES ('301', 'ATENÇÃO BÁSICA');"
            "INSERT INTO ELEMENTODESPESA (ELECODIGO, ELENOME) VALUES ('39', 'OUTROS SERVIÇOS DE TERCEIROS');");
        pasta = raiz.path() + QStringLiteral("/tribunal");
        QDir().mkpath(pasta);
        const QDir fonte(testing_support::fixturePath(QStringLiteral("imports/tribunal2024")));
        // The import works on copies, so that removing or rewriting a file does not touch the
        // fixtures other tests read.
        for (const QString &f : fonte.entryList(QDir::Files))
            QFile::copy(fonte.filePath(f), QDir(pasta).filePath(f));
        ctx.janela.competencia = QStringLiteral("012024");
        ctx.janela.pasta = pasta;
        // Organ 02 and unit 03 take the revenue that the files book under AA.
        ctx.janela.unidadeArrecadadora = QStringLiteral("0203");
        ctx.exercicio = QStringLiteral("2024");
        ctx.reescreveCompetencia = [this](const QString &c) { competencias << c; };
    }

    platform::Database &db() { return t.db(); }
    void sql(const char *script) { t.db().runScript(u8(script)); }
    // An error thrown by the import is caught by runHandler and gives false. Its message is then
    // found in the ScriptedPrompt in use.
    bool importa() { return platform::runHandler([&] { ImportaArquivosOrcamentoTribunal(ctx, db()); }); }
    // Replaces (or with no lines removes) a file of the folder; windows-1252, CR LF.
    void arquivo(const QString &nome, const QStringList &linhas)
    {
        const QString caminho = QDir(pasta).filePath(nome);
        QFile::remove(caminho);
        if (!linhas.isEmpty())
            platform::writeAnsiLines(caminho, linhas);
    }
    QStringList linhas(const QString &consulta)
    {
        return testing_support::linhasTextoConsulta(t.db(), consulta);
    }
    QStringList linhas(const char *consulta) { return linhas(u8(consulta)); }
    int conta(const char *tabela) { return int(db().scalar(u8("SELECT COUNT(*) FROM ") + u8(tabela)).toLongLong()); }
    // Every table a run may change, whole.
    std::map<QString, QStringList> estado()
    {
        // Tests that expect no change compare two of these maps. A table that is not listed could
        // change unnoticed, so one newly written by the import belongs here. The sort keeps the
        // comparison from depending on the order in which the database returns rows.
        std::map<QString, QStringList> e;
        for (const char *tabela : {"SIM_OR103", "SIM_UO104", "SIM_RE201", "SIM_DE202", "SIM_PG205", "SIM_PA203",
                                   "SIM_EP2004", "SIM_ARQUIVOS", "SIM_ERROS", "FERIADO", "ORGAO", "UNIDADEORCAMENTARIA",
                                   "ORCAMENTORECEITA", "PREVISAOFONTERECEITA", "DOTACOES", "DOTACOESPORFONTE",
                                   "PROGRAMAS", "PROJETOSATIVIDADES", "NATUREZARECEITA", "NATUREZADESPESA"})
            e[u8(tabela)] = linhas(u8("SELECT * FROM ") + u8(tabela) + u8(" ORDER BY 1, 2, 3"));
        return e;
    }
    qint64 gerador(const char *nome)
    {
        // GEN_ID with a step of 0 reads the generator without moving it, and RDB$DATABASE is a
        // system table of one row. Another step would spoil the counts the tests make of drawn
        // keys.
        return db().scalar(u8("SELECT GEN_ID(") + u8(nome) + u8(", 0) FROM RDB$DATABASE")).toLongLong();
    }

    testing_support::TempDatabase t;
    testing_support::TempRoot raiz;
    ScriptedPrompt prompt;
    ContextoOrcamentoTribunal ctx;
    QString pasta;
    QStringList competencias;
};

} // namespace

TEST(OrcamentoTribunalValores, AmountsAndPercentages)
{
    // A unit is a ten-thousandth, so 1234.56 is 12345600 units. The decimal sign of an amount is
    // the point.
    EXPECT_EQ(ValorTribunal(QStringLiteral("-1234.56")), Currency::fromUnits(-12345600));
    EXPECT_EQ(ValorTribunal(QStringLiteral("1234.56")), Currency::fromUnits(12345600));
    EXPECT_EQ(ValorTribunal(QStringLiteral("0")), Currency());
    // The form is strict: one minus at most, one point at most and digits after it, with no blanks
    // or letters. An empty field is an error and not zero, so a lost amount cannot pass as 0.
    for (const char *ruim : {"", "1,5", "1.234.56", "12a", " 12", "1.", "--1"})
        EXPECT_THROW(ValorTribunal(QString::fromLatin1(ruim)), ConversionError) << ruim;
    EXPECT_EQ(PercentualTribunal(QStringLiteral("10%")), Currency::fromInteger(10));
    // In percentages the comma is the decimal sign, and blanks around the number are allowed: "
    // 2,5 %" is 25000 units, which is 2.5. The point, right in an amount, is refused here.
    EXPECT_EQ(PercentualTribunal(QStringLiteral(" 2,5 %")), Currency::fromUnits(25000));
    for (const char *ruim : {"%", "", "dez", "2.5", "1,2,3"})
        EXPECT_THROW(PercentualTribunal(QString::fromLatin1(ruim)), ConversionError) << ruim;
}

TEST(OrcamentoTribunalArquivos, TheReadersDeclareTheCourtsFieldLists)
{
    // The field lists of the court's readers, as they are published.
    const QStringList definicoes{
        u8("C0:$3;C1:$3;C2:$6;C3:$2;C4:$2;C5:$80;C6:$14"),
        u8("C0:$3;C2:$3;C3:$6;C4:$2;C5:$2;C6:$2;C7:$200;C8:$1"),
        u8("C0:$3;C1:$3;C2:$6;C3:$2;C4:$4;C5:$15;C6:$120;C7:$20;CGF:$1;CEF:$9"),
        u8("C1:$3;C2:$3;C3:$6;C4:$2;C5:$2;C6:$8;C7:$120;C8:$20"),
        u8("C1:$3;C2:$3;C3:$6;C4:$4;C5:$120"),
        u8("C1:$3;C2:$3;C3:$6;C4:$2;C5:$2;C6:$2;C7:$3;C8:$4;C9:$1;C10:$3;C11:$4;C12:$1;C13:$120;C14:$255;C15:$20"),
        u8("C1:$3;C2:$3;C3:$6;C4:$2;C5:$2;C6:$2;C7:$3;C8:$4;C9:$1;C10:$3;C11:$4;C12:$8;C13:$20;C14:$20;CGF:$1;"
           "CEF:$9"),
        u8("C1:$3;C2:$3;C3:$11;C4:$20;C5:$2;C6:$15"),
        u8("C1:$3;C2:$3;C3:$20;C4:$15;C5:$5;C6:$1;C7:$1;C8:$1;C9:$512"),
        u8("C1:$3;C2:$3;C3:$11;C4:$20;C5:$20;C6:$1;C7:$2"),
        u8("C1:$3;C2:$11;C3:$20;C4:$15;C5:$1;C6:$14;C7:$60"),
    };
    // The expected list has the seven budget readers first and the four tender readers after them.
    // Appending in that order keeps index i on the same reader in both lists.
    std::vector<ArquivoTribunal> todos = ArquivosOrcamentoTribunal();
    for (const ArquivoTribunal &a : ArquivosLicitacaoTribunal())
        todos.push_back(a);
    // Has to stop the test when the counts differ, because the loop uses one index for both lists.
    ASSERT_EQ(todos.size(), std::size_t(definicoes.size()));
    for (std::size_t i = 0; i < todos.size(); ++i) {
        const TipoImportacaoSim tipo = TipoTribunal(todos[i]);
        // The number after the $ is the field's width in characters. It matters beyond the
        // declaration, since texts are cut to it on import: a commission's act, C6:$15, keeps 15
        // characters.
        EXPECT_EQ(DefinicaoTribunal(tipo, todos[i]), definicoes[int(i)]) << todos[i].arquivo.toStdString();
        // Every field has its way of being taken, and every kept field a column.
        EXPECT_EQ(todos[i].campos.size(), tipo.campos.size()) << todos[i].arquivo.toStdString();
    }
}

TEST_F(OrcamentoTribunal, SevenFilesFillTheBudgetHistoryUnderTheYearAndLockTheBudget)
{
    // Leftovers that a run must clear: a register row of the budget, an old finding and the lock
    // row of 2023. None of them raises a question, as the single message below shows.
    sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, NOME) VALUES ('002024', '103', 'ORGAOS');"
        "INSERT INTO SIM_ERROS (TABELA) VALUES ('velho');"
        "INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO) VALUES (97, '2023-01-01', 97, '2');");
    // The month is March, yet the rows are stored under 002024, which is 00 and the year. The
    // window gets its own competence back unchanged.
    ctx.janela.competencia = QStringLiteral("032024");
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{u8("Arquivos do Orçamento Importados com Sucesso! ")});
    EXPECT_EQ(competencias, QStringList{u8("032024")});

    EXPECT_EQ(linhas("SELECT OR_COMPETENCIA, OR_TIPO_DOCUMENTO, OR_CODIGO_MUNICIPIO, OR_EXERCICIO, OR_CODIGO_ORGAO, "
                     "OR_TIPO_UNIDADE, OR_NOME, OR_CNPJ, OR_ENDERECO, OR_CEP, OR_FONE, OR_FAX, OR_EMAIL, GOVERNO FROM "
                     "SIM_OR103 ORDER BY OR_CODIGO_ORGAO"),
              (QStringList{u8("002024|103|057|202400|02|01|SECRETARIA DE ADMINISTRAÇÃO E FINANÇAS MUNICIPAIS|"
                              "12345678000199||||||-"),
                           u8("002024|103|057|202400|03|01|SECRETARIA DE SAÚDE|12345678000280||||||-"),
                           u8("002024|103|057|202400|AA|01|RECEITA CENTRALIZADA|||||||-")}));
    // UO_TIPO_ADM keeps the letter of the file, D or I; the registry stores 1 or 2 in its place.
    EXPECT_EQ(linhas("SELECT UO_COMPETENCIA, UO_TIPO_DOCUMENTO, UO_CODIGO_MUNICIPIO, UO_EXERCICIO, UO_CODIGO_ORGAO, "
                     "UO_CODIGO_UNIDADE, UO_TIPO_UNIDADE, UO_NOME, UO_TIPO_ADM FROM SIM_UO104 ORDER BY 5, 6"),
              (QStringList{u8("002024|104|057|202400|02|03|01|GABINETE DA SECRETARIA|D"),
                           u8("002024|104|057|202400|02|04|01|FUNDO DE ADMINISTRAÇÃO|I"),
                           u8("002024|104|057|202400|03|03|01|FUNDO MUNICIPAL DE SAÚDE|D"),
                           u8("002024|104|057|202400|AA|AA|01|UNIDADE ARRECADADORA|D")}));
    // The rubric and its complement apart; a leading minus is a negative forecast.
    EXPECT_EQ(linhas("SELECT RE_TIPO_DOCUMENTO, RE_CODIGO_MUNICIPIO, RE_EXERCICIO, RE_CODIGO_ORGAO, RE_CODIGO_UNIDADE, "
                     "RE_CODIGO_RUBRICA, RE_CD_RUBRICA_COM, RE_DESCRICAO, RE_PREVISAO, RE_COMPETENCIA, "
                     "RE_GRUPO_FONTE, RE_ESPECIFICA_FONTE, TPENVIO, GOVERNO FROM SIM_RE201 ORDER BY RE_PREVISAO"),
              (QStringList{u8("201|057|2024|AA|AA|171151110000|000|COTA-PARTE DO FPM|-1234.56|002024|1|500000000|-|-"),
                           u8("201|057|2024|02|03|111250010000|000|IPTU PRINCIPAL|100.5|002024|1|600000000|-|-"),
                           u8("201|057|2024|03|03|172150000010|001|TRANSFERÊNCIAS DO SUS|999.99|002024|2|999999999|-|-"),
                           u8("201|057|2024|02|03|111250010000|000|IPTU PRINCIPAL|1234|002024|1|500000000|-|-")}));
    // The history leaves an empty description empty. Taking the element's name in its place
    // happens when the registry is filled.
    EXPECT_EQ(linhas("SELECT DE_TIPO_DOCUMENTO, DE_CODIGO_MUNICIPIO, DE_EXERCICIO, DE_CODIGO_ORGAO, DE_CODIGO_UNIDADE, "
                     "DE_CLASSIFICACAO, DE_ELEMENTO, DE_FIXADO, DE_COMPETENCIA FROM SIM_DE202 ORDER BY 6"),
              (QStringList{u8("202|057|2024|02|03|33903000|MATERIAL DE CONSUMO|5000|002024"),
                           u8("202|057|2024|02|03|33903900||2000|002024")}));
    // Programme lines whose municipality is not 3 characters long are passed over.
    EXPECT_EQ(linhas("SELECT PG_TIPO_DOCUMENTO, PG_CODIGO_MUNICIPIO, PG_EXERCICIO, PG_CODIGO, PG_NOME, PG_COMPETENCIA "
                     "FROM SIM_PG205 ORDER BY PG_CODIGO"),
              (QStringList{u8("205|057|2024|0001|ADMINISTRAÇÃO GERAL|002024"),
                           u8("205|057|2024|0002|SAÚDE PARA TODOS|002024")}));
    // Project 003 names programme 0003, which the programmes' file does not have, and the history
    // takes it as it stands. The kind of budget stays the letter F or S here and becomes 1 or 2 in
    // the registry.
    EXPECT_EQ(linhas("SELECT PA_TIPO_DOCUMENTO, PA_CODIGO_ORGAO, PA_CODIGO_UNIDADE, PA_CODIGO_FUNCAO, "
                     "PA_CODIGO_SUBFUNCAO, PA_CODIGO_PROGRAMA, PA_CODIGO_PA, PA_NUMERO_PA, PA_NUMERO_SUBPA, "
                     "PA_CODIGO_TIPO_ORCAMENTO, PA_NOME_PA, PA_DESCRICAO_PA, PA_VALOR, PA_COMPETENCIA FROM SIM_PA203 "
                     "ORDER BY PA_NUMERO_PA"),
              (QStringList{u8("203|02|03|04|122|0001|2|001|0000|F|MANUTENÇÃO DA SECRETARIA DE ADMINISTRAÇÃO|MANTER A "
                              "SECRETARIA|6000|002024"),
                           u8("203|03|03|10|301|0002|2|002|0000|S|ATENÇÃO BÁSICA|ATENDER A POPULAÇÃO|3000|002024"),
                           u8("203|02|03|04|122|0003|1|003|0000|F|OBRAS SEM PROGRAMA NO ARQUIVO||0|002024")}));
    // The source is split into group and specification: 1 and 500000000 stand for 1500000000. The
    // first two rows differ only in source and amount, and both are kept.
    EXPECT_EQ(linhas("SELECT EP_TIPO_DOCUMENTO, EP_CODIGO_MUNICIPIO, EP_EXERCICIO, EP_CODIGO_ORGAO, EP_CODIGO_UNIDADE, "
                     "EP_CODIGO_FUNCAO, EP_CODIGO_SUBFUNCAO, EP_CODIGO_PROGRAMA, EP_CODIGO_PA, EP_NUMERO_PA, "
                     "EP_NUMERO_SUBPA, EP_ELEMENTO, EP_VALOR, EP_GRUPO_FONTE, EP_ESPECIFICA_FONTE, EP_COMPETENCIA, "
                     "TPENVIO, GOVERNO FROM SIM_EP2004 ORDER BY EP_VALOR"),
              (QStringList{u8("204|057|2024|02|03|04|122|0001|2|001|0000|33903000|766|1|600000000|002024|-|-"),
                           u8("204|057|2024|02|03|04|122|0001|2|001|0000|33903000|1234|1|500000000|002024|-|-"),
                           u8("204|057|2024|03|03|10|301|0002|2|002|0000|33903900|3000|2|999999999|002024|-|-")}));

    // The register and the findings emptied; one budget lock row from 1 to 31 January.
    EXPECT_EQ(conta("SIM_ARQUIVOS"), 0);
    EXPECT_EQ(conta("SIM_ERROS"), 0);
    EXPECT_EQ(linhas("SELECT FERDATA, FERDATAFINAL, FERDESCRICAO, FERTIPO, FERSITUACAO, FERORIGEM, FERUNIDADEORC FROM "
                     "FERIADO"),
              QStringList{u8("2024-01-01|2024-01-31|Sim para esta data já Gerado|97|2|1|-")});
    // The lock row takes its key from the generator. Equality with the current value also shows
    // that no further key was drawn after it.
    EXPECT_EQ(db().scalar(u8("SELECT FERCODIGO FROM FERIADO")).toLongLong(), gerador("GEN_FERIADO_ID"));
    // Without the registry option nothing of the registry is written, yet the
    // key procedures ran once per revenue and appropriation line.
    EXPECT_EQ(conta("ORGAO") + conta("ORCAMENTORECEITA") + conta("DOTACOES") + conta("PROJETOSATIVIDADES"), 0);
    // The sample has four revenue lines and three appropriation lines, and the generators stand at
    // exactly those counts.
    EXPECT_EQ(gerador("GEN_ORCAMENTORECEITA_ID"), 4);
    EXPECT_EQ(gerador("GEN_DOTACOES_ID"), 3);
}

TEST_F(OrcamentoTribunal, TheUnitFilterKeepsItsUnitTheOrgansWholeOrganAndEveryProgramme)
{
    ctx.janela.unidade = QStringLiteral("02/03");
    ASSERT_TRUE(importa());
    // An organ line has no unit, so the filter compares its organ alone. Unit lines must match
    // both parts, which leaves out 02/04 in the next check.
    EXPECT_EQ(linhas("SELECT OR_CODIGO_ORGAO FROM SIM_OR103"), QStringList{u8("02")});
    EXPECT_EQ(linhas("SELECT UO_CODIGO_ORGAO || UO_CODIGO_UNIDADE FROM SIM_UO104"), QStringList{u8("0203")});
    EXPECT_EQ(linhas("SELECT RE_PREVISAO FROM SIM_RE201 ORDER BY 1"), (QStringList{u8("100.5"), u8("1234")}));
    EXPECT_EQ(conta("SIM_DE202"), 2);
    // Programme lines carry neither organ nor unit, so the filter has nothing to compare and both
    // programmes stay.
    EXPECT_EQ(conta("SIM_PG205"), 2);
    EXPECT_EQ(linhas("SELECT PA_NUMERO_PA FROM SIM_PA203 ORDER BY 1"), (QStringList{u8("001"), u8("003")}));
    EXPECT_EQ(linhas("SELECT EP_VALOR FROM SIM_EP2004 ORDER BY 1"), (QStringList{u8("766"), u8("1234")}));
    // Filtered lines do not run the key procedures.
    EXPECT_EQ(gerador("GEN_ORCAMENTORECEITA_ID"), 2);
    EXPECT_EQ(gerador("GEN_DOTACOES_ID"), 2);
}

TEST_F(OrcamentoTribunal, AMissingFileStopsTheRunAndChangesNothing)
{
    // Rows of the previous budget and its lock, which a run that stops must leave in place.
    sql("INSERT INTO SIM_OR103 (OR_COMPETENCIA, OR_CODIGO_ORGAO) VALUES ('002023', '09');"
        "INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO) VALUES (97, '2023-01-01', 97, '2');");
    struct Caso {
        const char *nome;
        std::vector<const char *> removidos;
        int tipoEntidade;
        const char *mensagem;
    };
    // The first two cases remove the same files and differ in the entity's type. A prefeitura
    // needs the revenue file, so 201 is named; for another entity its absence does not stop the
    // run, which goes on to miss 202.
    const std::vector<Caso> casos{
        {"only organs and units, a prefeitura",
         {"201_PREVISAO_DA_RECEITA.SIG", "202_DESPESA_CATEGORIA_ECONOMICA.SIG", "205_PROGRAMAS.xSIG",
          "203_PROJETOS_E_ATIVIDADES.SIG", "204_DOTACOES.SIG"},
         1,
         "Arquivo 201_PREVISAO_DA_RECEITA.SIG não localizado ou sem Infomações! "},
        {"only organs and units, another entity",
         {"201_PREVISAO_DA_RECEITA.SIG", "202_DESPESA_CATEGORIA_ECONOMICA.SIG", "205_PROGRAMAS.xSIG",
          "203_PROJETOS_E_ATIVIDADES.SIG", "204_DOTACOES.SIG"},
         2,
         "Arquivo 202_DESPESA_CATEGORIA_ECONOMICA.SIG não localizado ou sem Infomações! "},
        {"the organs", {"103_ORGAOS.SIG"}, 1, "Arquivo 103_ORGAOS.SIG não localizado ou sem Infomações! "},
        {"the appropriations", {"204_DOTACOES.SIG"}, 1, "Arquivo 204_DOTACOES.SIG não localizado ou sem Infomações! "},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        db().exec(u8("UPDATE ENTIDADE SET ENTTIPO = :T"), {{u8("T"), caso.tipoEntidade}});
        const QDir fonte(testing_support::fixturePath(QStringLiteral("imports/tribunal2024")));
        // Brings back what the previous case took away. QFile::copy does not overwrite an existing
        // file, so each one is removed before it is copied.
        for (const QString &f : fonte.entryList(QDir::Files)) {
            QFile::remove(QDir(pasta).filePath(f));
            QFile::copy(fonte.filePath(f), QDir(pasta).filePath(f));
        }
        for (const char *r : caso.removidos)
            arquivo(QString::fromLatin1(r), {});
        const auto antes = estado();
        // A prompt made here takes over from the fixture's, so last() below can only be a message
        // of this run.
        ScriptedPrompt p;
        p.answer(true);
        EXPECT_FALSE(importa());
        EXPECT_EQ(p.texts().last(), u8(caso.mensagem));
        EXPECT_EQ(estado(), antes);
    }
    // The programmes' file is named .xSIG: one named .SIG is not found.
    db().exec(u8("UPDATE ENTIDADE SET ENTTIPO = 1"));
    // 204_DOTACOES.SIG is still missing after the last case of the table. The message names 205
    // all the same, because the programmes' file is looked for earlier than the appropriations.
    QFile::rename(QDir(pasta).filePath(u8("205_PROGRAMAS.xSIG")), QDir(pasta).filePath(u8("205_PROGRAMAS.SIG")));
    ScriptedPrompt p;
    p.answer(true);
    EXPECT_FALSE(importa());
    EXPECT_EQ(p.texts().last(), u8("Arquivo 205_PROGRAMAS.xSIG não localizado ou sem Infomações! "));
}

TEST_F(OrcamentoTribunal, ASecondRunAsksAndNoChangesNothing)
{
    ASSERT_TRUE(importa());
    // A mark in the stored rows: it must survive the answer no and disappear after yes, when the
    // rows are written anew.
    sql("UPDATE SIM_OR103 SET OR_NOME = 'ALTERADO'");
    const auto antes = estado();
    {
        ScriptedPrompt p;
        p.answer(false);
        EXPECT_FALSE(importa());
        ASSERT_EQ(p.entries().size(), 1u);
        EXPECT_EQ(p.entries()[0].text, u8("Já importado o SIM do Orçamento. Iportar Novamente??"));
        EXPECT_EQ(p.entries()[0].caption, u8("Confirmação"));
        EXPECT_TRUE(p.entries()[0].defaultYes);
        EXPECT_EQ(estado(), antes);
    }
    ScriptedPrompt p;
    p.answer(true);
    EXPECT_TRUE(importa());
    // Three again and not six: the second import replaces the rows of the first. The lock below
    // likewise stays a single row.
    EXPECT_EQ(conta("SIM_OR103"), 3);
    EXPECT_EQ(db().scalar(u8("SELECT COUNT(*) FROM SIM_OR103 WHERE OR_NOME = 'ALTERADO'")).toInt(), 0);
    EXPECT_EQ(conta("FERIADO"), 1);
}

TEST_F(OrcamentoTribunal, MonthlyRegisterRowsAreAskedForBeforeTheRegisterIsEmptied)
{
    // A register row of a real month, 052024. Unlike the budget's own 002024, which is emptied
    // without a word, it makes the import ask first.
    sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM) VALUES ('052024', '000', 'N')");
    const auto antes = estado();
    // The question has to come before the first deletion. If it came later, the register row would
    // already be missing from the snapshot compared below.
    prompt.answer(false);
    EXPECT_FALSE(importa());
    EXPECT_EQ(estado(), antes);
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_TRUE(prompt.entries()[0].text.contains(u8("competências mensais")));
}

TEST_F(OrcamentoTribunal, FaultyValuesStopTheRunBeforeOrAfterTheFilesAndChangeNothing)
{
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
    };
    // The functions capture by reference and change ctx or a file when the loop calls them, not
    // while the table is being built. A case therefore starts from the restored state.
    const std::vector<Caso> casos{
        {"a competence whose month is no number", [&] { ctx.janela.competencia = QStringLiteral("  2024"); }},
        {"an amount with a decimal comma",
         [&] {
             // Amounts in these files take a point. With a comma the line is refused rather than
             // read as 5000 or 500000.
             arquivo(u8("202_DESPESA_CATEGORIA_ECONOMICA.SIG"),
                     {u8("202;057;2024;02;03;33903000;MATERIAL DE CONSUMO;5000,00")});
         }},
        {"an exercise that is no whole number",
         [&] { arquivo(u8("205_PROGRAMAS.xSIG"), {u8("205;057;2O24;0001;ADMINISTRAÇÃO GERAL")}); }},
        {"an increment that is no number",
         [&] {
             // A lone % holds no number. It stops the run although the registry option is off
             // here, so the percentage is checked whenever the increment is ticked.
             ctx.incremento = true;
             ctx.percentual = QStringLiteral("%");
         }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto antes = estado();
        // A case may change ctx. Without putting this copy back, the first bad value would make
        // the later cases fail for the wrong reason.
        const ContextoOrcamentoTribunal guardado = ctx;
        caso.prepara();
        ScriptedPrompt p;
        EXPECT_FALSE(importa());
        ASSERT_FALSE(p.texts().isEmpty());
        EXPECT_FALSE(p.texts().contains(u8("Arquivos do Orçamento Importados com Sucesso! ")));
        EXPECT_EQ(estado(), antes);
        // A budget whose import failed must not end up locked.
        EXPECT_EQ(conta("FERIADO"), 0);
        ctx = guardado;
        const QDir fonte(testing_support::fixturePath(QStringLiteral("imports/tribunal2024")));
        for (const QString &f : fonte.entryList(QDir::Files)) {
            // The files go back to the sample as well, since two of the cases rewrite one; copy()
            // would leave such a file as it is.
            QFile::remove(QDir(pasta).filePath(f));
            QFile::copy(fonte.filePath(f), QDir(pasta).filePath(f));
        }
    }
}

// A damaged budget file is refused whole, naming its file and line; an
// amount that is no number says so in Portuguese with its field.
TEST_F(OrcamentoTribunal, ADamagedFileIsRefusedWholeNamingItsLine)
{
    testing_support::confereArquivosDanificados(
        db(), QDir(pasta).filePath(u8("202_DESPESA_CATEGORIA_ECONOMICA.SIG")),
        u8("202;057;2024;02;03;33903000;MATERIAL DE CONSUMO;5000.00"), 8,
        u8("Arquivo 202_DESPESA_CATEGORIA_ECONOMICA.SIG, linha 1, campo "), [&](const std::string &caso) {
            // Runs the import for the damage named in caso and returns the last message, or an
            // empty text if the import went through.
            ScriptedPrompt p;
            // With no messages the index is -1, for which value() returns an empty text; last() on
            // an empty list would be an error.
            const QString mensagem = importa() ? QString() : p.texts().value(p.texts().size() - 1);
            // The bad amount 1O.00 has the letter O where a zero belongs. For this damage the
            // whole wording is compared, with the field's number, its column and the text found.
            if (caso == "letra no valor") {
                EXPECT_EQ(mensagem, u8("Arquivo 202_DESPESA_CATEGORIA_ECONOMICA.SIG, linha 1, campo 8 (DE_FIXADO): "
                                       "\"1O.00\" não é um valor"));
            }
            return mensagem;
        },
        u';');
}

// A court file's damages the field split alone would hide: comma-style fields
// inside the last ";" field, and a file cut inside its last line.
TEST_F(OrcamentoTribunal, AFileCutInItsLastLineOrWithQuotedFieldsInsideAFieldIsRefusedWhole)
{
    struct Caso {
        const char *nome;
        QByteArray conteudo;
        QString mensagem;
    };
    const QString programas = u8("205;057;2024;0001;ADMINISTRAÇÃO GERAL\r\n");
    // Split at semicolons, each damaged line still has its five fields, so the count gives nothing
    // away. The quotes betray the first two cases, and the third is known by the missing line end
    // after "SAÚ".
    const Caso casos[] = {
        {"campos de vírgula no nome", platform::toAnsi(u8("205;057;2024;0001;ADMINISTRAÇÃO GERAL,\"EXTRA\",1,2,\"X\"\r\n")),
         u8("Arquivo 205_PROGRAMAS.xSIG, linha 1, campo 5: aspas dentro de um campo sem aspas")},
        {"nome entre aspas com outro campo dentro",
         platform::toAnsi(programas + u8("205;057;2024;0002;\"SAÚDE\",\"X\"\r\n")),
         u8("Arquivo 205_PROGRAMAS.xSIG, linha 2, campo 5: texto depois das aspas que fecham o campo")},
        {"cortado no último campo", platform::toAnsi(programas + u8("205;057;2024;0002;SAÚ")),
         u8("Arquivo 205_PROGRAMAS.xSIG, linha 2, campo 5: linha cortada (o arquivo termina sem o fim da última "
            "linha)")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Written as raw bytes, because the third case depends on a last line without CR LF.
        platform::writeWholeFile(QDir(pasta).filePath(u8("205_PROGRAMAS.xSIG")), c.conteudo);
        const auto antes = estado();
        ScriptedPrompt p;
        p.answer(true);
        EXPECT_FALSE(importa());
        EXPECT_EQ(p.texts().value(p.texts().size() - 1), c.mensagem);
        EXPECT_EQ(estado(), antes);
    }
}

TEST_F(OrcamentoTribunal, ARefusedAppropriationHistoryRowIsAFinding)
{
    // A key of the test's own makes the database refuse the second row.
    sql("CREATE UNIQUE INDEX TESTE_EP_ELEMENTO ON SIM_EP2004 (EP_ELEMENTO)");
    // Both lines have element 33903000, so the index refuses the second. They differ in function,
    // 04 and 08, which lets the check below tell whose finding it is.
    arquivo(u8("204_DOTACOES.SIG"),
            {u8("204;057;2024;02;03;04;122;0001;2;001;0000;33903000;0.00;1234.00;1;500000000"),
             u8("204;057;2024;02;03;08;244;0001;2;001;0000;33903000;0.00;10.00;1;500000000")});
    // A row the database refuses does not stop the run, unlike a field that cannot be read: it
    // becomes a finding and the import still completes.
    ASSERT_TRUE(importa());
    EXPECT_EQ(conta("SIM_EP2004"), 1);
    const QStringList achados = linhas("SELECT OCORRENCIA3, TABELA, RELACAO, CAMPO, OCORRENCIA1, OCORRENCIA2, LINHA, "
                                       "GOVERNO FROM SIM_ERROS");
    EXPECT_EQ(achados, QStringList{u8("Erro|EP|EP|-|08|08|0|-")});
    // Checked just for being present, since the exact wording of the refusal is not what this test
    // is about.
    EXPECT_FALSE(db().scalar(u8("SELECT ERRO FROM SIM_ERROS")).toString().isEmpty());
}

TEST_F(OrcamentoTribunal, TickedTheFilesRebuildTheRegistryAndBudget)
{
    // Old registry rows: an organ, its unit, and rows in other tables that carry their codes. The
    // rebuild has to clear them all, and the old reduced number 50 has no effect on the new
    // numbering, which starts at 1.
    sql("INSERT INTO ORGAO (ORGCODIGO, ORGNOME) VALUES ('09', 'VELHO');"
        "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME) VALUES ('09', '01', 'VELHA');"
        "INSERT INTO RPUNIDADE (RPUEXERCICIO, RPUORGAO, RPUUNIDADE) VALUES (2020, '09', '01');"
        "INSERT INTO DOTACOES (DOTREDUZIDO, DOTNUMEROPROJETO, DOTELEMENTO, DOTCODORGAO, DOTCODUNIDADE) "
        "VALUES (50, '99999000099990000', '33903000', '09', '01');");
    ctx.janela.inserirBanco = true;
    ASSERT_TRUE(importa());
    // Sources missing from FONTERECURSO are told, a revenue's and an appropriation's.
    EXPECT_EQ(prompt.texts(), (QStringList{u8("2999999999 - Fonte não Inexistente"),
                                           u8("2999999999 - Fonte não Inexistente"),
                                           u8("Arquivos do Orçamento Importados com Sucesso! ")}));
    EXPECT_EQ(conta("RPUNIDADE"), 0);

    // The "AA" organ and unit are gone; every row opens on 1 January.
    EXPECT_EQ(linhas("SELECT ORGCODIGO, ORGNOME, ORGABREV, ORGTIPOUNIDADEADM, ORGCNPJ, ORGDATAABERTURA FROM ORGAO "
                     "ORDER BY 1"),
              (QStringList{u8("02|SECRETARIA DE ADMINISTRAÇÃO E FINANÇAS MUNICIPAIS|SECRETARIA DE ADMINI|01|"
                              "12345678000199|2024-01-01"),
                           u8("03|SECRETARIA DE SAÚDE|SECRETARIA DE SAÚDE|01|12345678000280|2024-01-01")}));
    EXPECT_EQ(linhas("SELECT UNDCODORGAO, UNDCODIGO, UNDTIPOUNIDADEADM, UNDNOME, UNDTIPOADM, UNDUNIFICADO, UNDABREV, "
                     "UNDDATAABERTURA FROM UNIDADEORCAMENTARIA ORDER BY 1, 2"),
              (QStringList{u8("02|03|01|GABINETE DA SECRETARIA|1|0203|GABINETE DA SECRETAR|2024-01-01"),
                           u8("02|04|01|FUNDO DE ADMINISTRAÇÃO|2|0204|FUNDO DE ADMINISTRAÇ|2024-01-01"),
                           u8("03|03|01|FUNDO MUNICIPAL DE SAÚDE|1|0303|FUNDO MUNICIPAL DE S|2024-01-01")}));
    // Rubric and complement, apart in the history, are joined again into a code of 15 characters:
    // 172150000010 and 001 give 172150000010001.
    EXPECT_EQ(linhas("SELECT NATCOD, NATNOME, NATTIPO, NATNIVEL, NATLOCALIZACAO, NATUSO FROM NATUREZARECEITA ORDER BY 1"),
              (QStringList{u8("111250010000000|IPTU PRINCIPAL|1|7|.|."),
                           u8("171151110000000|COTA-PARTE DO FPM|1|7|.|."),
                           u8("172150000010001|TRANSFERÊNCIAS DO SUS|1|7|.|.")}));
    // Two lines of one nature, organ and unit: one revenue with the sum and a
    // row per source each; the "AA" line booked to the collecting unit.
    EXPECT_EQ(linhas("SELECT ORCCOD, ORCPREVISAO, ORCTIPORECEITA, ORCNATUREZARECEITA, ORCNOME, ORCORGAO, ORCUNIDADE, "
                     "ORCORGAOUNIDADE, ORCABREVIACAO, ORCDATABERTURA FROM ORCAMENTORECEITA ORDER BY 1"),
              (QStringList{u8("1|1334.5|1|111250010000000|IPTU PRINCIPAL|02|03|0203|IPTU PRINCIPAL|2024-01-01"),
                           u8("2|-1234.56|1|171151110000000|COTA-PARTE DO FPM|02|03|0203|COTA-PARTE DO FPM|2024-01-01"),
                           u8("3|999.99|1|172150000010001|TRANSFERÊNCIAS DO SUS|03|03|0303|TRANSFERÊNCIAS DO "
                              "SUS|2024-01-01")}));
    // Source 2999999999 is not in FONTERECURSO: its code is kept and the description becomes
    // "Recursos Próprios ou Ordinários". The two rows of revenue 1 add up to its forecast, 100.5 +
    // 1234 = 1334.5. The AA revenue stands under 02 and 03.
    EXPECT_EQ(linhas("SELECT PREORCAMENTORECEITA, PRENATUREZARECEITA, PRETIPOORCAMENTO, PREFONTERECURSO, PREORGAO, "
                     "PREUNIDADE, PREORGAUNIDADE, PREVALOR, PREDESCFONTE, PREFONTECOMPLEMENTO, PREDATA FROM "
                     "PREVISAOFONTERECEITA ORDER BY 1, 8"),
              (QStringList{u8("1|111250010000000|1|1600000000|02|03|0203|100.5|TRANSFERÊNCIAS DO FUNDEB|0000|2024-01-01"),
                           u8("1|111250010000000|1|1500000000|02|03|0203|1234|RECURSOS NÃO VINCULADOS|0000|2024-01-01"),
                           u8("2|171151110000000|1|1500000000|02|03|0203|-1234.56|RECURSOS NÃO VINCULADOS|0000|"
                              "2024-01-01"),
                           u8("3|172150000010001|1|2999999999|03|03|0303|999.99|Recursos Próprios ou Ordinários|0000|"
                              "2024-01-01")}));
    // An empty description takes the element's name.
    EXPECT_EQ(linhas("SELECT NATCOD, NATNOME, NATTIPO, NATNIVEL FROM NATUREZADESPESA ORDER BY 1"),
              (QStringList{u8("33903000|MATERIAL DE CONSUMO|1|5"), u8("33903900|OUTROS SERVIÇOS DE TERCEIROS|1|5")}));
    // A programme is made by its first project; one absent from the programmes' file has no name.
    EXPECT_EQ(linhas("SELECT PROCODIGO, COALESCE(PRONOME, '-'), PROCODFUNCAO, PROCODSUBFUNCAO, PROTIPOOPRCAMENTO FROM "
                     "PROGRAMAS ORDER BY 1"),
              (QStringList{u8("0001|ADMINISTRAÇÃO GERAL|04|122|1"), u8("0002|SAÚDE PARA TODOS|10|301|2"),
                           u8("0003||04|122|1")}));
    // PRJNUMERO joins function, subfunction, programme, kind, number and subnumber: 04, 122, 0003,
    // 1, 003 and 0000 give 04122000310030000. PRJNUMIDENT is kind and number alone, 1003. The
    // letters F and S of the file become budget types 1 and 2.
    EXPECT_EQ(linhas("SELECT PRJNUMIDENT, PRJORGAO, PRJUNIDADE, PRJFUNCAO, PRJSUBFUNCAO, PRJPROGRAMA, PRJTIPO, PRJCODIGO, "
                     "PRJSUBCODIGO, PRJNOME, PRJABREV, PRJTIPOORCAMENTO, PRJNUMERO, PRJORGAOUNIDADE, PRJDATAABERTURA "
                     "FROM PROJETOSATIVIDADES ORDER BY 1"),
              (QStringList{u8("1003|02|03|04|122|0003|1|003|0000|OBRAS SEM PROGRAMA NO ARQUIVO|OBRAS SEM PROGRAMA N|1|"
                              "04122000310030000|0203|2024-01-01"),
                           u8("2001|02|03|04|122|0001|2|001|0000|MANUTENÇÃO DA SECRETARIA DE ADMINISTRAÇÃO|MANUTENÇÃO "
                              "DA SECRET|1|04122000120010000|0203|2024-01-01"),
                           u8("2002|03|03|10|301|0002|2|002|0000|ATENÇÃO BÁSICA|ATENÇÃO BÁSICA|2|10301000220020000|"
                              "0303|2024-01-01")}));
    // Two lines of one appropriation and two sources: one appropriation
    // numbered from 1 with the sum, blocked, of its project's budget type.
    EXPECT_EQ(linhas("SELECT DOTREDUZIDO, DOTNUMEROPROJETO, DOTELEMENTO, DOTCODORGAO, DOTCODUNIDADE, DOTCODFUNCAO, "
                     "DOTCODSUBFUNCAO, DOTCODPROGRAMA, DOTCODTIPO, DOTCODPROJETO, DOTCODSUBPROJETO, DOTVALOR, "
                     "DOTTIPOCREDITO, DOTNUMIDENT, DOTTIPOORCAMENTO, DOTBLOQUEADA, DOTDATAABERTURA FROM DOTACOES "
                     "ORDER BY 1"),
              (QStringList{u8("1|04122000120010000|33903000|02|03|04|122|0001|2|001|0000|2000|1|2001|1|2|2024-01-01"),
                           u8("2|10301000220020000|33903900|03|03|10|301|0002|2|002|0000|3000|1|2002|2|2|2024-01-01")}));
    // 766 and 1234 make the 2000 of appropriation 1. Both rows carry its reduced number, which is
    // how a total finds its sources.
    EXPECT_EQ(linhas("SELECT DPFREDUZIDO, DPFNUMEROPROJETO, DPFELEMENTO, DPFCODFONTE, DPFVALOR, DPFFONTE, DPFNUMIDENT, "
                     "DPFDATA FROM DOTACOESPORFONTE ORDER BY 1, 5"),
              (QStringList{u8("1|04122000120010000|33903000|1600000000|766|TRANSFERÊNCIAS DO FUNDEB|2001|2024-01-01"),
                           u8("1|04122000120010000|33903000|1500000000|1234|RECURSOS NÃO VINCULADOS|2001|2024-01-01"),
                           u8("2|10301000220020000|33903900|2999999999|3000|Recursos Próprios ou Ordinários|2002|"
                              "2024-01-01")}));
    // The generators follow the lines read, not the rows stored: four keys for three revenues and
    // three for two appropriations. A line that joins an existing revenue or appropriation draws a
    // key too.
    EXPECT_EQ(gerador("GEN_ORCAMENTORECEITA_ID"), 4);
    EXPECT_EQ(gerador("GEN_DOTACOES_ID"), 3);
}

TEST_F(OrcamentoTribunal, AnAaRevenueWithoutACollectingUnitStopsAndChangesNothing)
{
    ctx.janela.inserirBanco = true;
    // Without this code the sample's AA line has nowhere to be booked. The comparison at the end
    // covers history tables as well as the registry, so neither may keep anything of the stopped
    // run.
    ctx.janela.unidadeArrecadadora.clear();
    const auto antes = estado();
    EXPECT_FALSE(importa());
    EXPECT_EQ(prompt.texts().last(), u8("Defina a Unidade Arrecadadora Para Receitas na Unidade AA-AA "));
    EXPECT_EQ(estado(), antes);
}

TEST_F(OrcamentoTribunal, ARepeatedProjectIsToldWithItsKindAndNumberThenTheDatabasesMessage)
{
    ctx.janela.inserirBanco = true;
    // The subfunctions 122 and 123 differ, but kind 2 and number 001 are the same in both lines,
    // and these two make the identifier 2001.
    arquivo(u8("203_PROJETOS_E_ATIVIDADES.SIG"),
            {u8("203;057;2024;02;03;04;122;0001;2;001;0000;F;MANUTENÇÃO;MANTER;6000.00"),
             u8("203;057;2024;02;03;04;123;0001;2;001;0000;F;REPETIDO;REPETIR;1.00")});
    ASSERT_TRUE(importa());
    const QStringList textos = prompt.texts();
    const int i = int(textos.indexOf(u8("Registro já gravado 2001")));
    // indexOf gives -1 when the text is absent. This check and the next one keep textos[i + 1]
    // inside the list, where the database's own message must follow directly.
    ASSERT_GE(i, 0) << textos.join(u8(" / ")).toStdString();
    ASSERT_GT(textos.size(), i + 1);
    EXPECT_TRUE(textos[i + 1].contains(u8("PRIMARY"))) << textos[i + 1].toStdString();
    // The first line keeps its row. The run goes past the refused one and still ends with the
    // message of success.
    EXPECT_EQ(linhas("SELECT PRJNOME FROM PROJETOSATIVIDADES"), QStringList{u8("MANUTENÇÃO")});
    EXPECT_EQ(textos.last(), u8("Arquivos do Orçamento Importados com Sucesso! "));
}

TEST_F(OrcamentoTribunal, IncrementAndRoundingChangeTheRowsPerSourceAndTheTotalsFollow)
{
    // One row is enough, as each case overwrites its amount and reads it back.
    sql("INSERT INTO DOTACOESPORFONTE (DPFCOD, DPFREDUZIDO, DPFVALOR) VALUES (1, 1, 0)");
    struct Caso {
        const char *valor;
        const char *percentual;   // "" : no increment
        int casas;
        const char *esperado;
    };
    // Amounts are cut toward zero, not taken to the nearest: with 2, 1357.40 gives 1357 and
    // -1357.40 gives -1357. With 3 the units go too, leaving 1350, and with 1 a single decimal
    // stays. The values 0 and 6 leave the amount alone. The first case adds 10 percent to 1234.00,
    // giving 1357.4, and the last takes away 100 percent, giving 0.
    const std::vector<Caso> casos{
        {"1234.00", "10", 0, "1357.4"},   {"1357.40", "", 2, "1357"},   {"1357.40", "", 3, "1350"},
        {"-1357.40", "", 2, "-1357"},     {"999.99", "", 5, "0"},       {"1357.45", "", 1, "1357.4"},
        {"1357.45", "", 0, "1357.45"},    {"1357.45", "", 6, "1357.45"}, {"100.00", "2,5", 0, "102.5"},
        {"0.01", "-100", 0, "0"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.valor) + " " + caso.percentual + " " + std::to_string(caso.casas));
        db().exec(u8("UPDATE DOTACOESPORFONTE SET DPFVALOR = :V"), {{u8("V"), QString::fromLatin1(caso.valor)}});
        // An empty text has to skip the increment, because PercentualTribunal throws on it.
        if (*caso.percentual)
            IncrementaFontesOrcamento(db(), PercentualTribunal(QString::fromLatin1(caso.percentual)));
        ArredondaFontesOrcamento(db(), caso.casas);
        EXPECT_EQ(linhas("SELECT DPFVALOR FROM DOTACOESPORFONTE"), QStringList{QString::fromLatin1(caso.esperado)});
    }
}

TEST_F(OrcamentoTribunal, ARunWithIncrementAndRoundingTotalsTheRoundedRowsAndNoEntryRoundsNothing)
{
    ctx.janela.inserirBanco = true;
    ctx.incremento = true;
    ctx.percentual = QStringLiteral("10");
    ctx.arredonda = true;
    ctx.casas = 2;   // "Unidades"
    // The rows per source are increased and cut before the totals are taken. Appropriation 1 is
    // 1357 + 842 = 2199, where 10 percent on its total of 2000 would give 2200. Turning the order
    // round would leave totals that differ from the sum of their rows.
    ASSERT_TRUE(importa());
    // 1234 → 1357.40 → 1357; 766 → 842.60 → 842; 3000 → 3300.
    EXPECT_EQ(linhas("SELECT DOTREDUZIDO, DOTVALOR FROM DOTACOES ORDER BY 1"),
              (QStringList{u8("1|2199"), u8("2|3300")}));
    // 1234 → 1357; 100.50 → 110.55 → 110; -1234.56 → -1358.016 → -1358.02 → -1358; 999.99 → 1099.989 → 1099.99 → 1099.
    EXPECT_EQ(linhas("SELECT ORCCOD, ORCPREVISAO FROM ORCAMENTORECEITA ORDER BY 1"),
              (QStringList{u8("1|1467"), u8("2|-1358"), u8("3|1099")}));

    // Ticked with no entry chosen: the amounts keep their cents.
    ctx.incremento = false;
    // arredonda stays true, so this run still goes through the rounding option, now with the value
    // that changes nothing.
    ctx.casas = 0;
    // The budget of the first run is stored, so the second run asks before it replaces it.
    prompt.answer(true);
    ASSERT_TRUE(importa());
    EXPECT_EQ(linhas("SELECT ORCCOD, ORCPREVISAO FROM ORCAMENTORECEITA ORDER BY 1"),
              (QStringList{u8("1|1334.5"), u8("2|-1234.56"), u8("3|999.99")}));
}

namespace {

class LicitacoesTribunal : public ::testing::Test {
protected:
    LicitacoesTribunal()
    {
        pasta = raiz.path() + QStringLiteral("/licitacoes");
        QDir().mkpath(pasta);
        const QDir fonte(testing_support::fixturePath(QStringLiteral("imports/licitacoes2023")));
        for (const QString &f : fonte.entryList(QDir::Files))
            QFile::copy(fonte.filePath(f), QDir(pasta).filePath(f));
        // The file of contracted parties is handed to the import by its own path, while the other
        // files are looked up by name in ctx.pasta.
        contratados = QDir(pasta).filePath(QStringLiteral("ct.csv"));
        ctx.pasta = pasta;
        ctx.codigoMunicipio = QStringLiteral("057");
        ctx.progressoGeral = [this](int p) { gauges << p; };
    }
    bool importa()
    {
        return platform::runHandler([&] { ImportaLicitacoesTribunal(ctx, t.db(), contratados); });
    }
    void arquivo(const QString &nome, const QStringList &linhas)
    {
        const QString caminho = QDir(pasta).filePath(nome);
        QFile::remove(caminho);
        if (!linhas.isEmpty())
            platform::writeAnsiLines(caminho, linhas);
    }
    QStringList linhas(const char *consulta)
    {
        return testing_support::linhasTextoConsulta(t.db(), QString::fromUtf8(consulta));
    }
    // Rows of the four tender tables in one list, so an empty result proves that none of them
    // holds a row.
    QStringList tudo()
    {
        QStringList r;
        for (const char *t : {"SIM_CL503", "SIM_LI501", "SIM_CO511", "SIM_CT513"})
            r << linhas((std::string("SELECT * FROM ") + t + " ORDER BY 1, 2, 3, 4").c_str());
        return r;
    }

    testing_support::TempDatabase t;
    testing_support::TempRoot raiz;
    ScriptedPrompt prompt;
    ContextoHistoricoSim ctx;
    QString pasta, contratados;
    QList<int> gauges;
};

} // namespace

TEST_F(LicitacoesTribunal, CommissionsTendersContractsAndPartiesAreAddedToTheHistory)
{
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{u8("Dados inseridos no Histórico do SIM")});
    // The whole list is compared, so a step reported twice, left out or out of order fails, as
    // does a gauge that stops short of 100.
    EXPECT_EQ(gauges, (QList<int>{33, 66, 100}));
    // The brackets make a blank visible: [ ] is a stored space, which an empty column would not
    // give. Dates lose their dashes and become numbers, 2023-02-01 giving 20230201. The file has
    // no extinction date, and that column holds 0.
    EXPECT_EQ(linhas("SELECT CL_TIPO_DOCUMENTO, CL_CODIGO_MUNICIPIO, CL_CPF_GESTOR, CL_DATA_CRIACAO, CL_SEQ_COMISSAO, "
                     "CL_PORTARIA_CRIA, CL_TIPO, CL_DATA_EXTINCAO, '[' || CL_COMPETENCIA || ']', GOVERNO, TPENVIO FROM "
                     "SIM_CL503 ORDER BY 4"),
              (QStringList{u8("503|057|12345678901|20230201|01|PORT. 12/2023|1|0|[ ]|-|-"),
                           u8("503|057|98765432100|20230315|02|PORT. 30/2023|1|0|[ ]|-|-")}));
    // Texts are cut to their field's width (the act to 15 characters).
    // A tender line whose kind is not 3 characters long is passed over.
    EXPECT_EQ(linhas("SELECT LI_TIPO_DOCUMENTO, LI_CODIGO_MUNICIPIO, LI_DATA_PROCESSO, LI_NUMERO, LI_HORA, "
                     "LI_DATA_ABERTURA, LI_MODALIDADE, LI_TIPO, LI_OBJETO, GOVERNO FROM SIM_LI501"),
              QStringList{u8("501|057|20230410|001/2023|09:00|20230410|1|2|AQUISIÇÃO DE MATERIAL DE EXPEDIENTE|-")});
    // The contracts' reader has seven fields, so many of these columns have no value in the file
    // and hold a zero or a blank. CO_COMPETENCIA, 052023, is the month and year of the contract
    // date 20230517.
    EXPECT_EQ(linhas("SELECT CO_TIPO_DOCUMENTO, CO_CODIGO_MUNICIPIO, CO_CPF_GESTOR, CO_NUM_CONTRATO, CO_DATA_CONTRATO, "
                     "CO_TIPO, CO_MODALIDADE, CO_NUM_ORIGINAL, CO_DATA_CONTRATO_ORIGINAL, CO_DATA_INICIO_VIGENCIA, "
                     "CO_DATA_FIM_VIGENCIA, '[' || CO_OBJETO || ']', CO_VALOR_TOTAL, CO_DATA_INICIO_OBRA, "
                     "CO_TIPO_OBRA, CO_NUMERO_OBRA, CO_DATA_FIM_OBRA, CO_COMPETENCIA, GOVERNO FROM SIM_CO511"),
              QStringList{u8("511|057|12345678901|015/2023|20230517|1|OR|01|0|0|0|[ ]|0|0|||0|052023|-")});
    // The fifth field is the document's type, the sixth the document.
    EXPECT_EQ(linhas("SELECT CT_TIPO_DOCUMENTO, CT_CODIGO_MUNICIPIO, CO_CPF_GESTOR, CT_DATA_CONTRATO, CT_NUM_CONTRATO, "
                     "CT_TIPO_DOC_CONTRATADO, CT_DOC_CONTRATADO, CT_CONTRATADO, CT_ENDERECO, CT_FONE, CT_CEP, "
                     "CT_MUNICIPIO, CT_UF, CT_COMPETENCIA, GOVERNO FROM SIM_CT513"),
              QStringList{u8("513|057|12345678901|20230517|015/2023|2|11222333000181|PAPELARIA CENTRAL LTDA| | | | | | "
                             "|-")});

    // A second run passes over the rows already stored without a word and
    // adds the others.
    arquivo(u8("501_LICITACOES.SIG"), {u8("501;057;2023-04-10;001/2023;09:00;X;1;2;AQUISIÇÃO DE MATERIAL DE EXPEDIENTE"),
                                       u8("501;057;2023-06-01;003/2023;08:00;X;2;1;OBRAS")});
    // The files of commissions, contracts and parties are unchanged, so this run meets their
    // stored rows again, besides the repeated tender 001/2023. The counts at the end show that
    // none was doubled.
    ScriptedPrompt segundo;
    ASSERT_TRUE(importa());
    EXPECT_EQ(segundo.texts(), QStringList{u8("Dados inseridos no Histórico do SIM")});
    EXPECT_EQ(linhas("SELECT LI_NUMERO FROM SIM_LI501 ORDER BY 1"), (QStringList{u8("001/2023"), u8("003/2023")}));
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM SIM_CL503"), QStringList{u8("2")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM SIM_CO511"), QStringList{u8("1")});
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM SIM_CT513"), QStringList{u8("1")});
}

TEST_F(LicitacoesTribunal, StopsAndEndingsTable)
{
    // conclui is the expected result of importa(), and comissoes the number of SIM_CL503 rows left
    // after the run. An empty textos stands for one message whose wording is not checked.
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        bool conclui;
        QStringList textos;
        int comissoes;
    };
    // A missing tender file is told and the run goes on to its usual ending. Without the contracts
    // file the run also returns true and keeps its commissions, but that notice is then the only
    // message. In both cases arquivo() gets no lines and so deletes the file.
    const std::vector<Caso> casos{
        {"a commission of another municipality after a valid one",
         [&] {
             // The first line is valid and the second belongs to municipality 058. The expected
             // count of 0 means that the valid one must not remain either.
             arquivo(u8("503_COMISSAO_DE_LICITACAO.SIG"), {u8("503;057;12345678901;2023-02-01;01;PORT. 12/2023"),
                                                             u8("503;058;12345678901;2023-02-02;02;PORT. 13/2023")});
         },
         false,
         {u8("Código do município do CL importado diferente do município em uso")},
         0},
        {"a tender of another municipality",
         [&] { arquivo(u8("501_LICITACOES.SIG"), {u8("501;058;2023-04-10;001/2023;09:00;X;1;2;OBJETO")}); },
         false,
         {u8("Código do município do LI importado diferente do município em uso")},
         0},
        {"a creation date that is no number",
         [&] { arquivo(u8("503_COMISSAO_DE_LICITACAO.SIG"), {u8("503;057;12345678901;2023-XX-01;01;PORTARIA")}); },
         false,
         {},
         0},
        {"tenders of 2 and 4 characters only",
         [&] {
             // Both lines are passed over because of the length of their first field. The file
             // still has content, so the notice that no tender was imported does not appear.
             arquivo(u8("501_LICITACOES.SIG"), {u8("50;057;2023-04-10;001/2023;09:00;X;1;2;A"),
                                                u8("5011;057;2023-04-10;002/2023;09:00;X;1;2;B")});
         },
         true,
         {u8("Dados inseridos no Histórico do SIM")},
         2},
        // The file ends inside its last line: the tender named "AQUIS" is refused, not taken.
        {"a tender file cut in its last field",
         [&] {
             // Raw bytes leave the last line without its CR LF. The line before it is whole, yet
             // it must not be stored either.
             platform::writeWholeFile(
                 QDir(pasta).filePath(u8("501_LICITACOES.SIG")),
                 platform::toAnsi(u8("501;057;2023-04-10;001/2023;09:00;X;1;2;AQUISIÇÃO DE MATERIAL\r\n"
                                     "501;057;2023-06-01;003/2023;08:00;X;2;1;AQUIS")));
         },
         false,
         {u8("Arquivo 501_LICITACOES.SIG, linha 2, campo 9: linha cortada (o arquivo termina sem o fim da última "
             "linha)")},
         0},
        {"no tender file",
         [&] { arquivo(u8("501_LICITACOES.SIG"), {}); },
         true,
         {u8("Nenhum registro de Licitação Importado. Arquivo não contém dados ou o caminho é muito longo"),
          u8("Dados inseridos no Histórico do SIM")},
         2},
        {"an empty contracts file",
         [&] { arquivo(u8("511_CONTRATOS.SIG"), {}); },
         true,
         {u8("Nenhum registro de Contratos Importado. Arquivo não contém dados ou o caminho é muito longo")},
         2},
        {"no municipality code",
         [&] { ctx.codigoMunicipio.clear(); },
         false,
         {u8("Falta Informar o Código do Município para o SIM")},
         0},
    };
    const QDir fonte(testing_support::fixturePath(QStringLiteral("imports/licitacoes2023")));
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Rows left by one case would be met again as already stored, or be counted, in the next
        // one.
        t.db().runScript(u8("DELETE FROM SIM_CT513; DELETE FROM SIM_CO511; DELETE FROM SIM_LI501; "
                            "DELETE FROM SIM_CL503;"));
        for (const QString &f : fonte.entryList(QDir::Files)) {
            // Restores files that a case replaced or deleted; the removal is needed because copy()
            // does not overwrite.
            QFile::remove(QDir(pasta).filePath(f));
            QFile::copy(fonte.filePath(f), QDir(pasta).filePath(f));
        }
        // The last case clears codigoMunicipio, so the context is copied here and put back after
        // the run.
        const ContextoHistoricoSim guardado = ctx;
        caso.prepara();
        ScriptedPrompt p;
        EXPECT_EQ(importa(), caso.conclui);
        // This branch serves the creation date with letters in it: the number of messages is
        // checked, not the text.
        if (caso.textos.isEmpty())
            EXPECT_EQ(p.texts().size(), 1);   // the standard error box
        else
            EXPECT_EQ(p.texts(), caso.textos);
        EXPECT_EQ(linhas("SELECT COUNT(*) FROM SIM_CL503"), QStringList{QString::number(caso.comissoes)});
        // The tables were empty when the case began, so a single row in any of the four means that
        // a stopped run left something behind.
        if (!caso.conclui) {
            EXPECT_EQ(tudo(), QStringList{});
        }
        ctx = guardado;
    }
}

TEST_F(OrcamentoTribunal, TheWindowsBudgetApiButtonRunsWithItsOptions)
{
    // Drives the import through the window's controls in place of a context set by hand, so it
    // fails if a control does not reach its option.
    TImportaOrcamento janela(db(), QStringLiteral("1"));
    janela.show();
    janela.RadioGroup2->setItemIndex(1);
    janela.DirectoryListBox1->setText(pasta);
    janela.CheckBox1->setChecked(true);
    janela.MaskEdit3->setText(QStringLiteral("0203"));
    janela.CheckBox6->setChecked(true);
    janela.MaskEdit4->setText(QStringLiteral("10"));
    janela.CheckBox7->setChecked(true);
    // QComboBox sends activated when the user picks an entry, not when code sets the index, so the
    // test sends the signal itself. Index 1 leads to the same totals as casas = 2 above.
    emit janela.ComboBox1->activated(1);   // "Unidades"
    janela.Imp2015->click();
    EXPECT_EQ(prompt.texts().last(), u8("Arquivos do Orçamento Importados com Sucesso! "));
    EXPECT_EQ(janela.competencia(), QStringLiteral("012024"));
    EXPECT_EQ(janela.Edit1->text(), pasta);
    // isVisibleTo tells whether the grid is hidden inside its window, whatever the state of the
    // window on the screen.
    EXPECT_FALSE(janela.DBGrid1->isVisibleTo(&janela));
    // The totals equal those of the run with percentual 10 and casas 2, which shows that the
    // increment and the rounding both arrived. With either one lost, appropriation 1 would not be
    // 2199.
    EXPECT_EQ(linhas("SELECT DOTREDUZIDO, DOTVALOR FROM DOTACOES ORDER BY 1"),
              (QStringList{u8("1|2199"), u8("2|3300")}));
    EXPECT_EQ(conta("FERIADO"), 1);
}
