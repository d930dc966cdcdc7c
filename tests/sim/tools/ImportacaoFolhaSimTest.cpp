/*
 * Checks the monthly payroll import: six text files are read into the SIM tables, copied to the
 * output folder and entered in the SIM_ARQUIVOS register. Each test shapes the source files with
 * fonte(), sets ctx and the tables, and calls importa(), which tells whether the import ran to its
 * end. A refused row of most kinds becomes a finding in SIM_ERROS and the import goes on, whereas
 * a damaged file, a missing mandatory one or a refused payroll sheet stops it. For the stops,
 * estado() is taken before and after, and both pictures must be equal. Prompt messages add up over
 * a test, so later checks start from the count already seen.
 */
#include "ImportacaoSimFixtureTest.h"

#include "sim/core/SimMarcas.h"
#include "sim/tools/ImportacaoFolhaSim.h"

namespace {

// What estado() photographs: the six payroll tables, the register and the findings, so that a
// stopped import is also held to leave earlier findings alone.
const QStringList TabelasFolha{"SIM_ARQUIVOS", "SIM_ERROS", "SIM_IR954", "SIM_FP958",
                               "SIM_AP951",    "SIM_DS952", "SIM_CR956", "SIM_AF959"};
// Kept in alphabetical order because it is compared directly with arquivosSaida() and with
// register queries sorted by ARQUIVO. The import itself takes the files in another order.
const QStringList ArquivosFolha{"AF202403.CPF", "AP202403.CPF", "CR202403.CPF",
                                "DS202403.CPF", "FP202403.CPF", "IR202403.CPF"};

// A servant of unit 01/01 with the given CPF and cargo type (39 fields).
QString servidor(const QString &cpf, const QString &cargo)
{
    // The occupation 111505 is one the fixture puts in CBO, and unit 01/01 is registered too, so
    // the line brings no finding of its own. Both arguments go into a single arg() call, which
    // fills the two places in one pass.
    return QStringLiteral("\"951\",\"027\",202400,\"01\",\"01\",\"%1\",\"1\",\"2\",\"PORT001\",\"1\",20240101,\"1\","
                          "\"LEI 1\",20240101,20240102,20240103,\"MAT\",\"1\",\"1\",\"1\",\"111505\",\"%2\",40,1,"
                          "\"12345678901\",\"1\",\"SSP\",\"1\",\"1\",\"5\",\"M\",\"NOME\",\"MAE\",\"PAI\",\"RUA\","
                          "\"85\",19700101,0,202401")
        .arg(cpf, cargo);
}

}

// Adds to the shared import fixture the payroll source files and the registries that the servant
// checks look up.
class ImportacaoFolha : public ImportacaoSimTeste {
protected:
    ImportacaoFolha() : ImportacaoSimTeste(QStringLiteral("sim/folha"))
    {
        // Both occupations are used by the servants in the AP file. Without one of them the import
        // reports "CBO - Campo Inválido", as a test below shows by deleting 411010.
        sql(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO) VALUES ('01', '01');"
                           "INSERT INTO CBO (COCBO) VALUES ('111505');"
                           "INSERT INTO CBO (COCBO) VALUES ('411010');"));
    }

    // Returns false when the import stops; its message is then the last one in prompt. The
    // callback counts how often the findings report is asked for, once for a run with findings and
    // not at all for a clean one. resultado is assigned only when ImportaFolhaSim returns, so
    // after a stop it still holds the figures of an earlier run.
    bool importa()
    {
        return platform::runHandler([&] { resultado = ImportaFolhaSim(ctx, db(), [&] { ++relatorios; }); });
    }

    ResultadoImportacaoSim resultado;
};

// The normal run, followed from the messages to the register, the copied files and each of the six
// tables.
TEST_F(ImportacaoFolha, LoadsCopiesAndRegistersTheSixFiles)
{
    // An item of the catalogue stored by another competence and governo.
    sql(QStringLiteral("INSERT INTO SIM_IR954 (IR_ITEM, IR_DESCRICAO, IR_COMPETENCIA, GOVERNO) "
                       "VALUES (1002, 'ANTIGO', '022024', 2)"));
    ASSERT_TRUE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos da Folha importados !")});
    EXPECT_EQ(relatorios, 0);
    EXPECT_EQ(resultado.totalErros, 0);
    // The terms stand for IR, FP, AP, DS, CR and AF, 13 lines in all. Item 1002 counts among the
    // two of IR although it is already stored and adds no row.
    EXPECT_EQ(resultado.totalAnalisados, 2 + 2 + 2 + 1 + 3 + 3);   // FP's "9" line is not taken

    // The second column is the number of lines taken. The fourth is a total that only two files
    // have: FP adds the budget values, 15.000,50 + 2.500,25 = 17.500,75, without taking off the
    // 1.200,00 of deductions; AF adds the items of class "O", 20.000,00 + 3.000,50 = 23.000,50,
    // and leaves out the "D" item of 2.200,00.
    EXPECT_EQ(registro(),
              (QStringList{"AF202403.CPF|3|AGENTES DA FOLHA DE PAGAMNETO|23.000,50|032024|A|3|959|1",
                           "AP202403.CPF|2|AGENTES PUBLICOS||032024|A|3|951|1",
                           "CR202403.CPF|3|CONCESSÃO DE ÍTENS REMUNERATÓRIOS||032024|A|3|956|1",
                           "DS202403.CPF|1|DESLIGAMENTO DE AGENTES PÚBLICOS||032024|A|3|952|1",
                           "FP202403.CPF|2|FOLHAS DE PAGAMNETO|17.500,75|032024|A|3|958|1",
                           "IR202403.CPF|2|ÍTENS REMUNERATORIOS||032024|A|3|954|1"}));
    ASSERT_EQ(arquivosSaida(), ArquivosFolha);
    // The copies must match the source in full, including lines the import does not take, such as
    // FP's "9" line.
    for (const QString &f : ArquivosFolha)
        EXPECT_EQ(testing_support::readAll(QDir(ctx.pastaSaida).filePath(f)), testing_support::readAll(fixtura(f))) << f.toStdString();

    // An item already in the catalogue is neither overwritten nor reported: 1002 keeps the
    // description, competence and governo of its first import. The concession of item 1002 checked
    // below is accepted all the same.
    EXPECT_EQ(linhas(QStringLiteral("SELECT IR_ITEM, IR_DESCRICAO, IR_COMPETENCIA, GOVERNO FROM SIM_IR954 ORDER BY 1")),
              (QStringList{"1001|SALARIO BASE|032024|1", "1002|ANTIGO|022024|2"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT AP_TIPO_DOCUMENTO, AP_CPF, AP_NOME, AP_CARGA_HARARIA, AP_TIPO_CARGO, "
                                    "AP_COMPETENCIA, TPENVIO, GOVERNO FROM SIM_AP951 ORDER BY AP_CPF")),
              (QStringList{"951|11111111111|JOSÉ DA SILVA|40|00|032024|I|1",
                           "951|22222222222|ANA NINA LIMA|40|01|032024|I|1"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT DS_CPF, DS_EXP_DESLIGAMENTO, DS_DATA_EXPEDIENTE, DS_COMPETENCIA, GOVERNO "
                                    "FROM SIM_DS952")),
              QStringList{"22222222222|PORT099|20240315|032024|1"});
    // The values are cast to text in the query so that both decimals are compared, as in 15000.50.
    EXPECT_EQ(linhas(QStringLiteral("SELECT FP_CODIGO_UNIDADE, FP_EXERCICIO, CAST(FP_VALOR_ORCAMENTARIO AS VARCHAR(20)) AS V1, "
                                    "CAST(FP_VALOR_DEDUCAO AS VARCHAR(20)) AS V2, "
                                    "FP_COMPETENCIA, GOVERNO FROM SIM_FP958 ORDER BY 1")),
              (QStringList{"01|202400|15000.50|1200.00|032024|1", "02|202400|2500.25|0.00|032024|1"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT CR_CPF, CR_ITEM, CR_EXP_CONCESSAO, CR_COMPETENCIA, GOVERNO FROM SIM_CR956 "
                                    "ORDER BY 1, 2")),
              (QStringList{"11111111111|1001|CONC01|032024|1", "11111111111|1002|CONC02|032024|1",
                           "22222222222|1001|CONC03|032024|1"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT AF_CPF, AF_CODIGO_ITEM, CAST(AF_VALOR_ITEM AS VARCHAR(20)) AS V3, AF_CLASS_ITEM, AF_CARGAH, "
                                    "AF_COMPETENCIA, GOVERNO FROM SIM_AF959 ORDER BY 1, 2")),
              (QStringList{"11111111111|1001|20000.00|O|40|032024|1", "11111111111|1002|2200.00|D|40|032024|1",
                           "22222222222|1001|3000.50|O|40|032024|1"}));
}

// Lines that the tables refuse do not stop the import. The good lines around them are stored, and
// each refusal is explained by the constraint that caused it.
TEST_F(ImportacaoFolha, RefusedRowsGiveTheFindingOfTheirConstraint)
{
    const QString ds = QStringLiteral(
        "\"952\",\"027\",202400,\"01\",\"01\",\"%1\",\"1\",\"2\",\"%2\",\"%3\",\"1\",\"1\",20240315,20240316,\"\",\"\","
        "\"\",\"\",202403,\"%4\"");
    // A dismissal keeps the competence its line carries.
    fonte(QStringLiteral("DS202403.CPF"), {ds.arg("22222222222", "PORT002", "PORT099", "022024"),
                                           ds.arg("33333333333", "PORT003", "PORT098", "032024"),
                                           ds.arg("22222222222", "PORT002", "PORT099", "032024")});
    const QString cr = QStringLiteral("\"956\",\"027\",202400,\"01\",\"01\",\"%1\",\"1\",\"2\",\"%2\",%3,\"C\",\"1\","
                                      "20240101,20240102,202403");
    fonte(QStringLiteral("CR202403.CPF"), {cr.arg("11111111111", "PORT001", "1001"), cr.arg("11111111111", "PORT001", "1002"),
                                           cr.arg("22222222222", "PORT002", "1001"), cr.arg("33333333333", "PORT003", "1001"),
                                           cr.arg("11111111111", "PORT001", "1555"), cr.arg("11111111111", "PORT001", "1001")});
    const QString af = QStringLiteral("\"959\",\"027\",202400,\"01\",\"01\",202403,\"01\",20240331,\"%1\",\"1\",\"2\","
                                      "\"%2\",%3,%4,\"%5\",202403,40");
    // A missing concession whose appointment act reads "PRIMARY": its
    // message holds both texts.
    fonte(QStringLiteral("AF202403.CPF"), {af.arg("11111111111", "PORT001", "1001", "100.00", "O"),
                                           af.arg("11111111111", "PRIMARY", "1001", "5.00", "D"),
                                           af.arg("11111111111", "PORT001", "1001", "100.00", "O")});
    ASSERT_TRUE(importa());
    EXPECT_EQ(relatorios, 1);
    EXPECT_TRUE(prompt.texts().isEmpty());
    EXPECT_EQ(resultado.totalErros, 7);
    // Both sides are sorted, so the order in which findings are stored does not matter. The fourth
    // part is the line of the source file; for AF the item comes where the other kinds have the
    // CPF.
    EXPECT_EQ(ordenadas(achados()),
              ordenadas({"Desligamento|Agentes Públicos||2|Não localizado Agente Público para esta Concessão|"
                         "33333333333|33333333333 - PORT098|-",
                         "Desligamento|Desligamento||3|Ítem já Existe no Banco|22222222222|22222222222 - PORT099|-",
                         "Concessão de Ítens|Agentes Públicos||4|Não localizado Agente Público para esta Concessão|"
                         "33333333333|33333333333 - 1001|-",
                         "Concessão de Ítens|Ítens Remuneratórios||5|Não localizado Ítens para esta Concessão|"
                         "11111111111|11111111111 - 1555|-",
                         "Concessão de Ítens|Concessão de Ítens||6|Ítem já Existe no Banco|11111111111|"
                         "11111111111 - 1001|-",
                         "Agentes da Folha|Concessão de Ítens||2|Falta Concessão para este Ítens|1001|11111111111|-",
                         "Agentes da Folha|Agentes da Folha||2|Ítens já Existe no Banco|1001|11111111111|-",
                         "Agentes da Folha|Agentes da Folha||3|Ítens já Existe no Banco|1001|11111111111|-"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT DS_COMPETENCIA FROM SIM_DS952")), QStringList{"022024"});
    // The file's total holds its "O" items, refused or not.
    EXPECT_EQ(linhas(QStringLiteral("SELECT SOMATORIO FROM SIM_ARQUIVOS WHERE CODARQ = '959'")),
              QStringList{"200,00"});
}

TEST_F(ImportacaoFolha, ServantChecksFindUnknownOccupationUnitAndDuplicates)
{
    sql(QStringLiteral("DELETE FROM CBO WHERE COCBO = '411010'"));
    QStringList ap = platform::readAnsiLines(fixtura(QStringLiteral("AP202403.CPF")));
    ap << ap.first();                                        // the same servant again
    ap << servidor(QStringLiteral("44444444444"), QStringLiteral("10")).replace(
              QStringLiteral("\"01\",\"01\",\"44444444444\""), QStringLiteral("\"09\",\"01\",\"44444444444\""));
    fonte(QStringLiteral("AP202403.CPF"), ap);
    ASSERT_TRUE(importa());
    // Just three, although the dismissal and the concession of 22222222222 are still in the
    // source. They find their servant, so an unknown occupation is reported without refusing the
    // row.
    EXPECT_EQ(resultado.totalErros, 3);
    EXPECT_EQ(ordenadas(achados()),
              ordenadas({"951||CBO|2|CBO - Campo Inválido|411010|22222222222-7|-",
                         "ap|AP||3|Agente já Existe no Banco|11111111111|11111111111|-",
                         "951||Unidades Orçamentárias|4|Unidade não Localizada na tabela de unidades Orçamnetária|"
                         "111505|44444444444 - 09 - 01|-"}));
}

TEST_F(ImportacaoFolha, JanuaryLooksForTheEntitysOfficeHolders)
{
    // One import: the entity and month, the cargo of each servant to be written, and the findings
    // of the AP file expected from them.
    struct Caso {
        int governo;
        QString competencia;
        QStringList cargos;
        QStringList achados;
    };
    const QStringList vereadores(7, QStringLiteral("58"));
    // Seven "58" beside a "02" are too few, while eight "58" without a "02" bring only the finding
    // about the "02". The February case has no servants at all and expects nothing.
    const Caso casos[] = {
        {2, QStringLiteral("012024"), QStringList{"02"} + vereadores,
         {"951||Total de Vereadores|0|Total de vereadores menor do que os vereadores deste Município ||C7|-"}},
        {2, QStringLiteral("012024"), QStringList{"58"} + vereadores,
         {"951||Tipo de Cargo|0|Nenhum cargo \"02\" Presidente de Câmara Encontrado|||-"}},
        {2, QStringLiteral("022024"), QStringList{}, {}},
        {1, QStringLiteral("012024"), QStringList{"01", "10"},
         {"951||Tipo de Cargo|0|Nenhum cargo \"00\" Prefeito Encontrado||C1|-"}},
        {1, QStringLiteral("012024"), QStringList{"00", "01"}, {}},
    };
    for (const Caso &c : casos) {
        // Rows that depend on others go first: payroll items need their concession, and
        // concessions and dismissals need their servant. The register is emptied too, since a
        // competence already registered would bring the repeated import's question, which no
        // answer is prepared for.
        sql(QStringLiteral("DELETE FROM SIM_AF959; DELETE FROM SIM_CR956; DELETE FROM SIM_DS952; DELETE FROM SIM_FP958;"
                           "DELETE FROM SIM_AP951; DELETE FROM SIM_ARQUIVOS;"));
        // Removes the files of the previous case, whose names may belong to another month.
        for (const QString &f : QDir(origem).entryList(QDir::Files))
            QFile::remove(QDir(origem).filePath(f));
        ctx.competencia = c.competencia;
        ctx.governo = c.governo;
        // The competence is month and year, the file name year and month: "012024" gives
        // "202401.CPF".
        const QString sufixo = c.competencia.mid(2, 4) + c.competencia.left(2) + QStringLiteral(".CPF");
        // FP and AF are mandatory, so each case needs both, even the one without servants.
        fonte(QStringLiteral("FP") + sufixo, {QStringLiteral("\"958\",\"027\",202400,\"01\",\"01\",202401,\"01\","
                                                             "20240131,202401,10.00,0.00,0.00")});
        // The sheet's one servant item, refused for want of its concession.
        fonte(QStringLiteral("AF") + sufixo, {QStringLiteral("\"959\",\"027\",202400,\"01\",\"01\",202401,\"01\","
                                                             "20240131,\"C0\",\"1\",\"2\",\"PORT001\",1001,10.00,"
                                                             "\"O\",202401,40")});
        QStringList ap;
        // The CPFs are C0, C1 and so on. The findings that quote one, C7 after eight servants and
        // C1 after two, name the last servant of the file.
        for (int i = 0; i < c.cargos.size(); ++i)
            ap << servidor(QStringLiteral("C%1").arg(i), c.cargos[i]);
        // For the February case the list is empty, and an empty list leaves no AP file in the
        // folder.
        fonte(QStringLiteral("AP") + sufixo, ap);
        ASSERT_TRUE(importa()) << c.governo << c.competencia.toStdString();
        QStringList doCadastro;
        // Keeps only the findings of the servants' file; the one for the AF line starts with
        // another text.
        for (const QString &a : achados())
            if (a.startsWith(QLatin1String("951|")))
                doCadastro << a;
        EXPECT_EQ(doCadastro, c.achados) << c.governo << ' ' << c.competencia.toStdString();
        // The extra one is the AF item refused in each case.
        EXPECT_EQ(resultado.totalErros, c.achados.size() + 1);
    }
}

// Each case breaks one thing, expects its message, and then compares tables, register and output
// folder with the picture taken just before the run.
TEST_F(ImportacaoFolha, EveryStopLeavesTablesRegisterAndFolderAsTheyWere)
{
    // A finished import comes first, so that there are rows, register entries and files to lose,
    // and so that the next run is a repeated one.
    ASSERT_TRUE(importa());
    // An older finding, which a stopped import must not clear.
    sql(QStringLiteral("INSERT INTO SIM_ERROS (TABELA, ERRO) VALUES ('anterior', 'achado anterior')"));
    // The output folder written by a roundabout path. It differs as text from pastaSaida, so the
    // refusal has to rest on the folder the path leads to.
    const QString saidaPorOutroCaminho = ctx.pastaSaida + QStringLiteral("/../032024");

    // A cause of a stop: how to bring it about and how the message begins.
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        // It also shows how far the run gets: absent or unreadable content is found before the
        // question, the item range, the folder check, a refused sheet and a failed copy only after
        // it.
        bool pergunta;   // the repeated import's question comes (and is answered Yes)
        QString mensagem;
    };
    const QString fp = QStringLiteral("FP202403.CPF");
    // An absent FP and an empty one have different messages. fonte() with an empty list gives the
    // first, so the empty file is written with writeAnsiLines().
    const Caso casos[] = {
        {"sem orçamento", [&] { sql(QStringLiteral("DELETE FROM SIM_EP2004")); }, false,
         QStringLiteral("Não gerado o Sim do Orçamento")},
        {"sem FP", [&] { fonte(fp, {}); }, false, QStringLiteral("Arquivo Obrigatório (FP) Não Presente nesta Remessa")},
        {"sem AF", [&] { fonte(QStringLiteral("AF202403.CPF"), {}); }, false,
         QStringLiteral("Arquivo Obrigatório (AF) Não Presente nesta Remessa")},
        {"FP vazio", [&] { platform::writeAnsiLines(QDir(origem).filePath(fp), {}); }, false,
         QStringLiteral("Arquivo FP202403.CPF: nenhum registro 958 no arquivo obrigatório")},
        {"município", [&] { fonte(fp, {QStringLiteral("\"958\",\"028\",202400,\"01\",\"01\",202403,\"01\",20240331,202403,1.00,0,0")}); },
         false, QStringLiteral("Código do município importado diferente do município em uso")},
        {"exercício", [&] { fonte(fp, {QStringLiteral("\"958\",\"027\",202300,\"01\",\"01\",202403,\"01\",20240331,202403,1.00,0,0")}); },
         false, QStringLiteral("Exercício importado diferente do exercício em uso")},
        {"ítem fora da faixa",
         [&] {
             // Item 2500 is outside the 1001 to 1999 allowed to governo 1. The number is well
             // formed, so reading the file raises no objection.
             QStringList ir = platform::readAnsiLines(fixtura(QStringLiteral("IR202403.CPF")));
             ir[1].replace(QStringLiteral(",1002,"), QStringLiteral(",2500,"));
             fonte(QStringLiteral("IR202403.CPF"), ir);
         },
         true, QStringLiteral("2500 - Para esta entidade o código do ítem  deverá ser de 1001 a 1999 ")},
        {"origem igual à saída", [&] { ctx.pastaOrigem = saidaPorOutroCaminho; }, true,
         QStringLiteral("Arquivo não pode ser Importado da pasta destino")},
        {"letra em campo inteiro",
         [&] {
             QStringList ap = platform::readAnsiLines(fixtura(QStringLiteral("AP202403.CPF")));
             ap[1].replace(QStringLiteral("\"027\",202400,"), QStringLiteral("\"027\",20A400,"));
             fonte(QStringLiteral("AP202403.CPF"), ap);
         },
         false,
         QStringLiteral("Arquivo AP202403.CPF, linha 2, campo 3 (AP_EXERCICIO): \"20A400\" não é um número inteiro")},
        {"texto além da largura",
         [&] {
             // "CONCESSAO03" has 11 characters, one more than the column takes. The import refuses
             // it and does not cut it short.
             QStringList cr = platform::readAnsiLines(fixtura(QStringLiteral("CR202403.CPF")));
             cr[2].replace(QStringLiteral("\"CONC03\""), QStringLiteral("\"CONCESSAO03\""));
             fonte(QStringLiteral("CR202403.CPF"), cr);
         },
         false,
         QStringLiteral("Arquivo CR202403.CPF, linha 3, campo 11 (CR_EXP_CONCESSAO): \"CONCESSAO03\" excede 10 caracteres")},
        {"folha recusada",
         [&] {
             QStringList l = platform::readAnsiLines(fixtura(fp));
             l.insert(1, l.first());
             fonte(fp, l);
         },
         true, QStringLiteral("Arquivo FP202403.CPF, linha 2: ")},
        {"cópia que falha",
         [&] { QDir().mkpath(QDir(ctx.pastaSaida).filePath(QStringLiteral("DS202403.CPF.importando/x"))); }, true,
         QStringLiteral("Não foi possível copiar")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts back the budget row for this municipality and exercise, without which the import
        // stops at once. An earlier case deletes it.
        sql(QStringLiteral("DELETE FROM SIM_EP2004; INSERT INTO SIM_EP2004 (EP_CODIGO_MUNICIPIO, EP_EXERCICIO) "
                           "VALUES ('027', '202400')"));
        // Restores the source files and then the folder setting, so that no case inherits the
        // damage of the one before.
        for (const QString &f : ArquivosFolha)
            fonte(f, platform::readAnsiLines(fixtura(f)));
        ctx.pastaOrigem = origem;
        c.prepara();
        // Taken after prepara(), because some cases change the tables or the output folder
        // themselves.
        const Estado antes = estado(TabelasFolha);
        const qsizetype vistos = prompt.texts().size();
        // An answer is prepared only where the question is expected. allAnswered() then proves
        // that it was asked, and the message count that nothing more was.
        if (c.pergunta)
            prompt.answer(true);
        EXPECT_FALSE(importa());
        EXPECT_TRUE(prompt.allAnswered());
        const QStringList textos = prompt.texts().mid(vistos);
        ASSERT_EQ(textos.size(), c.pergunta ? 2 : 1);
        EXPECT_TRUE(textos.last().startsWith(c.mensagem)) << textos.last().toStdString();
        EXPECT_TRUE(antes == estado(TabelasFolha));
        // The last case blocks the copy of DS with a directory of this name. It is removed only
        // after the comparison, since it was there when the first picture was taken.
        QDir(QDir(ctx.pastaSaida).filePath(QStringLiteral("DS202403.CPF.importando"))).removeRecursively();
    }
}

// The lock is a register row with CODARQ '000' and ORDEM 'S' for the same governo and competence.
TEST_F(ImportacaoFolha, AReImportIntoALockedCompetenceIsRefusedWithTheLocksMessage)
{
    ASSERT_TRUE(importa());
    // The governo's competence delivered and locked: no question, nothing replaced.
    sql(QStringLiteral("INSERT INTO SIM_ARQUIVOS (ARQUIVO, MESANO, CODARQ, ORDEM, GOVERNO) "
                       "VALUES ('SIM', '032024', '000', 'S', 1)"));
    const Estado antes = estado(TabelasFolha);
    const qsizetype vistos = prompt.texts().size();
    // No answer is prepared: the refusal has to come before the question of the repeated import.
    EXPECT_FALSE(importa());
    EXPECT_EQ(prompt.texts().mid(vistos), QStringList{SimMensagemCompetenciaBloqueada()});
    EXPECT_TRUE(antes == estado(TabelasFolha));

    // Another governo's lock, or a run still in progress, leaves the question.
    for (const char *marca : {"UPDATE SIM_ARQUIVOS SET GOVERNO = 2 WHERE CODARQ = '000'",
                              "UPDATE SIM_ARQUIVOS SET GOVERNO = 1, ORDEM = 'N' WHERE CODARQ = '000'"}) {
        SCOPED_TRACE(marca);
        // Both updates act on the same row in turn. The first hands the lock to governo 2; the
        // second gives it back to governo 1 but with 'N' in ORDEM.
        sql(QString::fromLatin1(marca));
        prompt.answer(true);
        EXPECT_TRUE(importa());
        EXPECT_TRUE(prompt.allAnswered());
    }
}

TEST_F(ImportacaoFolha, ADamagedFileOfAnyKindIsNamedAndNothingOfTheRunIsStored)
{
    // With this import in place a later one would ask its question, which lets the test show that
    // damage is noticed earlier.
    ASSERT_TRUE(importa());
    // The flag marks the kinds whose file is mandatory, FP and AF. danificados() receives it to
    // build the cases for that kind.
    const std::pair<const TipoImportacaoSim *, bool> tipos[] = {
        {&TipoFolhaIR954(), false}, {&TipoFolhaFP958(), true},  {&TipoFolhaAP951(), false},
        {&TipoFolhaDS952(), false}, {&TipoFolhaCR956(), false}, {&TipoFolhaAF959(), true}};
    for (const auto &[tipo, obrigatorio] : tipos) {
        const QString arquivo = tipo->prefixo + QStringLiteral("202403.CPF");
        // A good line of the file, handed to danificados() for the damaged contents.
        const QString primeira = platform::readAnsiLines(fixtura(arquivo)).first();
        for (const ArquivoDanificado &c : danificados(*tipo, arquivo, primeira, obrigatorio)) {
            SCOPED_TRACE(arquivo.toStdString() + ": " + c.caso);
            // All six files are restored each time, so the one overwritten next is the only
            // damaged one.
            for (const QString &f : ArquivosFolha)
                fonte(f, platform::readAnsiLines(fixtura(f)));
            // The content is written as it is, not line by line.
            platform::writeWholeFile(QDir(origem).filePath(arquivo), c.conteudo);
            const Estado antes = estado(TabelasFolha);
            const qsizetype vistos = prompt.texts().size();
            EXPECT_FALSE(importa());
            EXPECT_TRUE(prompt.allAnswered());
            const QStringList textos = prompt.texts().mid(vistos);
            ASSERT_EQ(textos.size(), 1);   // before the repeated import's question
            EXPECT_TRUE(textos.last().startsWith(c.mensagem)) << textos.last().toStdString();
            EXPECT_TRUE(textos.last().startsWith(QStringLiteral("Arquivo ") + arquivo));
            EXPECT_TRUE(textos.last().endsWith(QStringLiteral("A importação foi cancelada e nada foi gravado.")));
            EXPECT_TRUE(antes == estado(TabelasFolha));
        }
    }
}

TEST_F(ImportacaoFolha, RepeatedImportReplacesOnlyTheGovernosCompetence)
{
    ASSERT_TRUE(importa());
    // Neighbours that share part of the key with the imported rows: the same competence for
    // governo 2, another competence for governo 1, and a register entry of the same governo and
    // competence for a file that is not of the payroll.
    sql(QStringLiteral(
        "INSERT INTO SIM_FP958 (FP_CODIGO_ORGAO, FP_COMPETENCIA, GOVERNO) VALUES ('77', '032024', 2);"
        "INSERT INTO SIM_FP958 (FP_CODIGO_ORGAO, FP_COMPETENCIA, GOVERNO) VALUES ('78', '022024', 1);"
        "INSERT INTO SIM_ARQUIVOS (ARQUIVO, MESANO, ORDEM, GOVERNO) VALUES ('FP202403.CPF', '032024', '3', 2);"
        "INSERT INTO SIM_ARQUIVOS (ARQUIVO, MESANO, ORDEM, GOVERNO) VALUES ('FP202402.CPF', '022024', '3', 1);"
        "INSERT INTO SIM_ARQUIVOS (ARQUIVO, MESANO, ORDEM, GOVERNO) VALUES ('OR202403.BAS', '032024', '1', 1);"));
    // Read after the neighbours are in, so that both comparisons below cover them too.
    const QStringList registroAntes = registro();
    prompt.answer(false);
    EXPECT_FALSE(importa());   // declined: nothing changes
    EXPECT_EQ(registro(), registroAntes);

    prompt.answer(true);
    ASSERT_TRUE(importa());
    EXPECT_TRUE(prompt.allAnswered());
    // The register is the same as before: the six entries were replaced, not doubled, and the
    // neighbours are still there.
    EXPECT_EQ(registro(), registroAntes);
    EXPECT_EQ(linhas(QStringLiteral("SELECT FP_CODIGO_ORGAO, FP_CODIGO_UNIDADE, FP_COMPETENCIA, GOVERNO FROM SIM_FP958 "
                                    "ORDER BY 1, 2")),
              (QStringList{"01|01|032024|1", "01|02|032024|1", "77|-|032024|2", "78|-|022024|1"}));
    // Two servants after two imports, where adding without replacing would give four.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_AP951")), QStringList{"2"});

    // The monthly run's clearing keeps the imported files and their register rows.
    limpaCompetencia();
    EXPECT_EQ(arquivosSaida(), ArquivosFolha);
    // The OR202403.BAS entry inserted above is gone, so the clearing did act on this governo and
    // competence and spared only the payroll files.
    EXPECT_EQ(linhas(QStringLiteral("SELECT ARQUIVO FROM SIM_ARQUIVOS WHERE GOVERNO = 1 AND MESANO = '032024' "
                                    "ORDER BY 1")),
              ArquivosFolha);
}

// For governo 3 all six tables are filled, but only FP and AF are registered and copied to the
// output folder.
TEST_F(ImportacaoFolha, OtherEntitiesRegisterOnlySheetsAndTheirServants)
{
    ctx.governo = 3;
    ASSERT_TRUE(importa());
    for (const char *tabela : {"SIM_IR954", "SIM_FP958", "SIM_AP951", "SIM_DS952", "SIM_CR956", "SIM_AF959"})
        EXPECT_NE(linhas(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GOVERNO = 3").arg(tabela)), QStringList{"0"})
            << tabela;
    EXPECT_EQ(linhas(QStringLiteral("SELECT ARQUIVO FROM SIM_ARQUIVOS ORDER BY 1")),
              (QStringList{"AF202403.CPF", "FP202403.CPF"}));
    EXPECT_EQ(arquivosSaida(), (QStringList{"AF202403.CPF", "FP202403.CPF"}));
}

TEST_F(ImportacaoFolha, AnotherGovernosImportKeepsTheFindingsGoverno1sGatesReadAndLogsItsOwn)
{
    // Three earlier findings: one of governo 1, one of the importing governo 3, and one of governo
    // 3 that belongs to the module SIAI.
    sql(QStringLiteral("INSERT INTO SIM_ERROS (TABELA, ERRO, GOVERNO) VALUES ('de um', 'achado do governo 1', 1);"
                       "INSERT INTO SIM_ERROS (TABELA, ERRO, GOVERNO) VALUES ('de dois', 'achado do governo 3', 3);"
                       "INSERT INTO SIM_ERROS (TABELA, ERRO, GOVERNO, MODULO) VALUES ('siai', 'outro', 3, 'SIAI')"));
    const QString ds = QStringLiteral(
        "\"952\",\"027\",202400,\"01\",\"01\",\"22222222222\",\"1\",\"2\",\"PORT002\",\"PORT099\",\"1\",\"1\","
        "20240315,20240316,\"\",\"\",\"\",\"\",202403,\"032024\"");
    fonte(QStringLiteral("DS202403.CPF"), {ds, ds});   // the second is refused: a finding of this import
    ctx.governo = 3;
    ASSERT_TRUE(importa()) << prompt.texts().join(u'\n').toStdString();
    // Only 'de dois' is cleared. A finding stays if it has another governo or, as with 'siai', a
    // module of its own; "-" stands for a null.
    EXPECT_EQ(linhas(QStringLiteral("SELECT TABELA, GOVERNO, MODULO FROM SIM_ERROS WHERE TABELA IN ('de um', 'de dois', 'siai') "
                                    "ORDER BY 1")),
              (QStringList{"de um|1|-", "siai|3|SIAI"}));
    // The new finding is stored under the governo that imports, so it does not mix with those of
    // governo 1.
    EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT GOVERNO FROM SIM_ERROS WHERE TABELA = 'Desligamento'")),
              QStringList{"3"});
}
