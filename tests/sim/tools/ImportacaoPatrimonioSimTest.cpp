/*
 * These tests run the import of the five asset files against a temporary database and folder, then
 * compare the stored rows, the findings, the prompt texts and the files in the output folder. A
 * test first shapes the source files, the context or the database and queues its prompt answers,
 * then calls importa(), because questions are asked while the import runs. Refused runs are
 * checked by taking estado() before and after, which must match exactly. The comparison of
 * liquidations is the exception: it is called directly, with rows the test inserts itself.
 */
#include "ImportacaoSimFixtureTest.h"

#include "sim/tools/ImportacaoPatrimonioSim.h"

namespace {

// The tables estado() copies for the before and after comparison. It sorts by the first six
// columns, so a table added here needs at least six.
const QStringList TabelasPatrimonio{"SIM_ARQUIVOS", "SIM_ERROS", "SIM_BP980", "SIM_BN983",
                                    "SIM_BO981",    "SIM_RB982", "SIM_RP984"};
// Kept in name order, since arquivosSaida() lists by name and the two lists are compared element
// by element.
const QStringList ArquivosPatrimonio{"BN202403.PAT", "BO202403.PAT", "BP202403.PAT", "RB202403.PAT",
                                     "RP202403.PAT"};

}

class ImportacaoPatrimonio : public ImportacaoSimTeste {
protected:
    ImportacaoPatrimonio() : ImportacaoSimTeste(QStringLiteral("sim/patrimonio")) {}

    // The two results behave differently over several runs in one test: relatorios keeps adding
    // up, while resultado is replaced when the import returns. If the import leaves by an
    // exception, resultado still holds the run before.
    bool importa()
    {
        return platform::runHandler([&] { resultado = ImportaPatrimonioSim(ctx, db(), [&] { ++relatorios; }); });
    }
    // Amounts are cast to text so that they compare with their two decimals, as in 1500.00, and a
    // null useful life shows as "-".
    QStringList bens()
    {
        return linhas(QStringLiteral("SELECT BP_REG_TOMBO, BP_CLASSIFICACAO, BP_EXERCICIO, BP_VIDA_UTIL, "
                                     "CAST(BP_VALOR_BEM AS VARCHAR(20)) AS V1, CAST(BP_AREA AS VARCHAR(20)) AS V2, BP_COMPETENCIA, TPENVIO, GOVERNO FROM SIM_BP980 ORDER BY 1"));
    }

    ResultadoImportacaoSim resultado;
};

TEST_F(ImportacaoPatrimonio, LoadsCopiesAndRegistersTheFiveFiles)
{
    ASSERT_TRUE(importa());
    EXPECT_EQ(relatorios, 1);   // the commitment of an unknown asset
    EXPECT_TRUE(prompt.texts().isEmpty());
    // The register below counts nine lines (2 + 1 + 2 + 2 + 2), so this total does not cover the
    // rows of every file.
    EXPECT_EQ(resultado.totalAnalisados, 5);
    EXPECT_EQ(resultado.totalErros, 1);
    EXPECT_EQ(achados(), QStringList{"983-Bens |Empenho||2|Registro não localizado na Tabela Benspatrimoniais|BEM9999|"
                                     "BEM9999|-"});
    // The total depends on the file. Assets add up, 1500.00 + 80000.00 = 81.500,00, and so do the
    // reducing accounts, 12.50 + 0.75 = 13,25. Revaluations are signed by their situation: 200.00
    // with situation 1 less 50.25 with situation 2 gives 149,75. The other two files carry no
    // total.
    EXPECT_EQ(registro(), (QStringList{"BN202403.PAT|2|BENS POR NOTAS DE EMPENHO|0,00|032024|A|3|983|1",
                                       "BO202403.PAT|1|Bens por Unidade Orçamentária|0,00|032024|A|3|981|1",
                                       "BP202403.PAT|2|BENS PATRIMONIAS|81.500,00|032024|A|3|980|1",
                                       "RB202403.PAT|2|REAVALIAÇÃO DE BENS|149,75|032024|A|3|982|1",
                                       "RP202403.PAT|2|CONTAS REDUTORAS DOS BENS|13,25|032024|A|3|984|1"}));
    ASSERT_EQ(arquivosSaida(), ArquivosPatrimonio);
    // The copies must equal the fixtures byte for byte, so the import may not rewrite encoding or
    // line ends on the way.
    for (const QString &f : ArquivosPatrimonio)
        EXPECT_EQ(testing_support::readAll(QDir(ctx.pastaSaida).filePath(f)), testing_support::readAll(fixtura(f))) << f.toStdString();

    // A classification longer than 9 characters is cut without a finding.
    EXPECT_EQ(bens(), (QStringList{"BEM0001|123456789|202400|10|1500.00|0.00|032024|I|1",
                                   "BEM0002|123456789|202400|50|80000.00|360.50|032024|I|1"}));
    // The register counts two lines for this file but only one is stored: the row for BEM9999
    // became the finding above.
    EXPECT_EQ(linhas(QStringLiteral("SELECT BN_REG_TOMBO, BN_NOTA_EMPENHO, BN_COMPETENCIA, TPENVIO FROM SIM_BN983")),
              QStringList{"BEM0001|00000012|032024|I"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT BO_REG_TOMBO, BO_DATA_DISPONIBIL, BO_COMPETENCIA FROM SIM_BO981")),
              QStringList{"BEM0001|20240310|032024"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT RB_REG_TOMBO, RB_SITUACAO, CAST(RB_VALOR_RESIDUAL AS VARCHAR(20)) AS V3, RB_MOTIVO, RB_VIDA_UTIL "
                                    "FROM SIM_RB982 ORDER BY 1")),
              (QStringList{"BEM0001|1|200.00|REAVALIAÇÃO ANUAL|10", "BEM0002|2|50.25|AJUSTE|50"}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT RP_REG_TOMBO, CAST(RP_VALOR_SITUACAO AS VARCHAR(20)) AS V4, RP_DESCRICAO, GOVERNO FROM SIM_RP984 "
                                    "ORDER BY 1")),
              (QStringList{"BEM0001|12.50|DEPRECIAÇÃO MENSAL|1", "BEM0002|0.75|DEPRECIAÇÃO MENSAL|1"}));
}

TEST_F(ImportacaoPatrimonio, ADamagedFileOfAnyKindIsNamedAndNothingOfTheRunIsStored)
{
    // A good run comes first, so each refused run below has stored rows and copied files that it
    // could wrongly delete or replace.
    ASSERT_TRUE(importa());
    for (const TipoImportacaoSim *tipo : {&TipoPatrimonioBP980(), &TipoPatrimonioBN983(), &TipoPatrimonioBO981(),
                                          &TipoPatrimonioRB982(), &TipoPatrimonioRP984()}) {
        const QString arquivo = tipo->prefixo + QStringLiteral("202403.PAT");
        // The intact first record serves both as the good line ahead of the damage and as the
        // material the damaged line is made from.
        const QString primeira = platform::readAnsiLines(fixtura(arquivo)).first();
        for (const ArquivoDanificado &c : danificados(*tipo, arquivo, primeira, false)) {
            SCOPED_TRACE(arquivo.toStdString() + ": " + c.caso);
            // All five sources are written anew for each case; otherwise the file damaged in an
            // earlier round would be the one refused.
            for (const QString &f : ArquivosPatrimonio)
                fonte(f, platform::readAnsiLines(fixtura(f)));
            // Written as raw bytes, because some cases hold UTF-16, UTF-8 or a null byte that must
            // reach the file unconverted.
            platform::writeWholeFile(QDir(origem).filePath(arquivo), c.conteudo);
            const Estado antes = estado(TabelasPatrimonio);
            // The prompt keeps its texts over the whole test, so only those after this position
            // belong to the current case.
            const qsizetype vistos = prompt.texts().size();
            EXPECT_FALSE(importa());
            EXPECT_TRUE(prompt.allAnswered());
            const QStringList textos = prompt.texts().mid(vistos);
            ASSERT_EQ(textos.size(), 1);   // before the repeated competence's question
            // The cut line comes with no expected message start and passes this check with any
            // text; for it the file name and the closing sentence below are what is tested.
            EXPECT_TRUE(textos.last().startsWith(c.mensagem)) << textos.last().toStdString();
            EXPECT_TRUE(textos.last().startsWith(QStringLiteral("Arquivo ") + arquivo));
            EXPECT_TRUE(textos.last().endsWith(QStringLiteral("A importação foi cancelada e nada foi gravado.")));
            EXPECT_TRUE(antes == estado(TabelasPatrimonio));
        }
    }
}

TEST_F(ImportacaoPatrimonio, WithoutAnAssetsFileTheMunicipalityIsNotTested)
{
    // The code now differs from the one the other tests import with, yet the run passes because
    // the file it is compared through is absent.
    sql(QStringLiteral("UPDATE SIM_EP2004 SET EP_CODIGO_MUNICIPIO = '099'"));
    fonte(QStringLiteral("BP202403.PAT"), {});
    fonte(QStringLiteral("BN202403.PAT"), {});
    ASSERT_TRUE(importa());
    EXPECT_EQ(linhas(QStringLiteral("SELECT ARQUIVO FROM SIM_ARQUIVOS ORDER BY 1")),
              (QStringList{"BO202403.PAT", "RB202403.PAT", "RP202403.PAT"}));
    // A run without findings ends with this message. The first test, which has a finding, gets the
    // report call and no prompt text instead.
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Arquivos de Patrimônio Importados e Copiados Para a Pasta ") +
                                          ctx.pastaSaida});

    // An assets file without records reads as a differing municipality.
    platform::writeAnsiLines(QDir(origem).filePath(QStringLiteral("BP202403.PAT")), {});
    // This is the fixture's usual code again, so the refusal comes from the empty file alone. The
    // file is written directly above because fonte() with no lines would delete it.
    sql(QStringLiteral("UPDATE SIM_EP2004 SET EP_CODIGO_MUNICIPIO = '027'"));
    const Estado antes = estado(TabelasPatrimonio);
    EXPECT_FALSE(importa());
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Código do município importado diferente do município em uso"));
    EXPECT_TRUE(antes == estado(TabelasPatrimonio));
}

TEST_F(ImportacaoPatrimonio, ADifferingExerciseAsks)
{
    QStringList bp = platform::readAnsiLines(fixtura(QStringLiteral("BP202403.PAT")));
    // The field before the exercise is part of the search text, so no other 202400 in the record
    // is touched. A search text that is not found changes nothing silently; the 202300 expected at
    // the end shows that it was.
    bp[0].replace(QStringLiteral(",1,202400,"), QStringLiteral(",1,202300,"));
    fonte(QStringLiteral("BP202403.PAT"), bp);

    prompt.answer(false);
    EXPECT_FALSE(importa());
    EXPECT_EQ(prompt.entries().back().caption, QStringLiteral("Confirmação"));
    EXPECT_EQ(prompt.texts(),
              QStringList{QStringLiteral("Exercício importado diferente do exercício em uso. Continua a Importação?")});
    // After No the table is still empty: the question comes before anything is stored.
    EXPECT_TRUE(bens().isEmpty());

    prompt.answer(true);
    ASSERT_TRUE(importa());
    // After Yes the row keeps the exercise of the file, 202300, and is not moved to the one in
    // use.
    EXPECT_EQ(bens().first(), QStringLiteral("BEM0001|123456789|202300|10|1500.00|0.00|032024|I|1"));
}

TEST_F(ImportacaoPatrimonio, AnAssetWithOldStructureAndShortClassIsStillInserted)
{
    QStringList bp = platform::readAnsiLines(fixtura(QStringLiteral("BP202403.PAT")));
    // Seven digits in place of nine give the finding on the classification; the emptied useful
    // life in the next statement gives the one on the outdated structure.
    bp[0].replace(QStringLiteral("\"123456789\""), QStringLiteral("\"1234567\""));
    bp[0].replace(QStringLiteral(",1350.00,10,"), QStringLiteral(",1350.00,,"));
    fonte(QStringLiteral("BP202403.PAT"), bp);
    fonte(QStringLiteral("BN202403.PAT"), {});
    ASSERT_TRUE(importa());
    EXPECT_EQ(resultado.totalErros, 2);
    EXPECT_EQ(ordenadas(achados()),
              ordenadas({"980-Bens Pat..|Bens Patrimoniais||1|Estrutura do Arquivo Desatualizada|BEM0001|BEM0001|-",
                         "980-Bens Pat.|Bens Patrimoniais|Classificação do bem|1|Classificação em desacordo com o "
                         "manual do SIM|BEM0001|BEM0001|-"}));
    // Neither finding holds the row back: the short class is stored as it came and the empty
    // useful life as null.
    EXPECT_EQ(bens().first(), QStringLiteral("BEM0001|1234567|202400|-|1500.00|0.00|032024|I|1"));
}

TEST_F(ImportacaoPatrimonio, DisposalsThatAllSubtractTotalNegative)
{
    // The placeholders are the asset, its situation and its residual value.
    const QString rb = QStringLiteral("\"982\",\"027\",\"%1\",20240320,202403,202400,\"01\",\"01\",\"11111111111\","
                                      "\"1\",\"2\",\"PORT001\",%2,0.00,\"BAIXA\",%3,0.00,\"0\"");
    // Situations 2, 4 and 0 all subtract: -200.00 - 50.25 - 0.50 = -250,75. BEM0003 is not among
    // the fixture's assets, yet no finding is expected, so revaluations are not checked against
    // the asset table.
    fonte(QStringLiteral("RB202403.PAT"),
          {rb.arg("BEM0001", "2", "200.00"), rb.arg("BEM0002", "4", "50.25"), rb.arg("BEM0003", "0", "0.50")});
    fonte(QStringLiteral("BN202403.PAT"), {});
    ASSERT_TRUE(importa());
    EXPECT_EQ(linhas(QStringLiteral("SELECT LINHAS, SOMATORIO FROM SIM_ARQUIVOS WHERE CODARQ = '982'")),
              QStringList{"3|-250,75"});
    EXPECT_EQ(resultado.totalErros, 0);
    EXPECT_EQ(relatorios, 0);
}

TEST_F(ImportacaoPatrimonio, ALaterCompetenceIsDeletedFromTheChosenMonthOn)
{
    ASSERT_TRUE(importa());
    // April: one more asset with its reducing account.
    ctx.competencia = QStringLiteral("042024");
    // File names carry year then month (202404), while the competence in the context is month then
    // year (042024).
    fonte(QStringLiteral("BP202404.PAT"),
          {QStringLiteral("\"980\",\"027\",\"BEM0003\",202404,20240410,\"CADEIRA\",\"123456789\",1,202400,\"01\","
                          "\"01\",\"11111111111\",\"1\",\"2\",\"PORT001\",300.00,0.00,300.00,5,\"\",\"\",\"\",\"\","
                          "\"\",\"\",\"\",0.00")});
    fonte(QStringLiteral("RP202404.PAT"),
          {QStringLiteral("\"984\",\"027\",\"BEM0003\",20240430,1,202404,202400,\"01\",\"01\",\"11111111111\",\"1\","
                          "\"2\",\"PORT001\",2.50,\"DEPRECIAÇÃO\"")});
    // April brings only two of the five kinds, and the run still succeeds.
    ASSERT_TRUE(importa());
    ASSERT_EQ(bens().size(), 3);

    ctx.competencia = QStringLiteral("032024");
    const Estado antes = estado(TabelasPatrimonio);
    // The first round answers No to the first question. The second answers Yes and then No to the
    // next one. A refusal at either point must leave both months untouched.
    for (const bool primeira : {false, true}) {
        prompt.answer(primeira);
        if (primeira)
            prompt.answer(false);
        EXPECT_FALSE(importa());
        EXPECT_TRUE(prompt.allAnswered());
        EXPECT_TRUE(antes == estado(TabelasPatrimonio));
    }

    // One Yes for the month already imported and one for the deletion of the later month.
    prompt.answer(true);
    prompt.answer(true);
    ASSERT_TRUE(importa());
    const QStringList perguntas{QStringLiteral(" Competências já importada . Continua a importação?"),
                                QStringLiteral("Já importada competência posteriore. Apaga registros e continua a "
                                               "importação?")};
    EXPECT_EQ(prompt.texts().mid(prompt.texts().size() - 2), perguntas);
    // April's asset is gone and March's two are there once. The April files still lie in the
    // source folder, so a run takes only the files of its own competence.
    EXPECT_EQ(bens().size(), 2);
    EXPECT_EQ(linhas(QStringLiteral("SELECT DISTINCT MESANO FROM SIM_ARQUIVOS")), QStringList{"032024"});
    // The reducing accounts of the month are replaced too.
    EXPECT_EQ(linhas(QStringLiteral("SELECT RP_REG_TOMBO, RP_COMPETENCIA FROM SIM_RP984 ORDER BY 1")),
              (QStringList{"BEM0001|032024", "BEM0002|032024"}));
}

TEST_F(ImportacaoPatrimonio, ACompetenceOfAnEarlierYearIsNoLaterOneAndStays)
{
    // April of last year and January of next year, imported before.
    for (const char *mesAno : {"042023", "012025"}) {
        // Compared as plain text the two values would mislead: "042023" sorts after "032024" and
        // "012025" before it. The year has to be weighed first. The file name swaps the parts, so
        // 042023 becomes BP202304.PAT.
        db().exec(QStringLiteral("INSERT INTO SIM_ARQUIVOS (ARQUIVO, MESANO, BLOCO, ORDEM, GOVERNO) VALUES (:A, :M, 'A', '3', 1)"),
                  {{QStringLiteral("A"), QStringLiteral("BP%1%2.PAT").arg(QString::fromLatin1(mesAno).mid(2), QString::fromLatin1(mesAno).left(2))},
                   {QStringLiteral("M"), QString::fromLatin1(mesAno)}});
        db().exec(QStringLiteral("INSERT INTO SIM_BP980 (BP_REG_TOMBO, BP_COMPETENCIA, GOVERNO) VALUES (:T, :M, 1)"),
                  {{QStringLiteral("T"), QStringLiteral("ANTIGO") + QString::fromLatin1(mesAno)},
                   {QStringLiteral("M"), QString::fromLatin1(mesAno)}});
    }
    const QString posterior = QStringLiteral("Já importada competência posteriore. Apaga registros e continua a importação?");
    // January 2025 is later than March 2024: asked, and No stops.
    prompt.answer(false);
    EXPECT_FALSE(importa());
    EXPECT_EQ(prompt.texts(), QStringList{posterior});
    // Without it, April 2023 is no later competence: nothing is asked and it stays.
    db().exec(QStringLiteral("DELETE FROM SIM_ARQUIVOS WHERE MESANO = '012025'"));
    db().exec(QStringLiteral("DELETE FROM SIM_BP980 WHERE BP_COMPETENCIA = '012025'"));
    ASSERT_TRUE(importa());
    // The list has not grown. The run's own finding leads to the report, so no closing message is
    // added either.
    EXPECT_EQ(prompt.texts(), QStringList{posterior});
    EXPECT_EQ(linhas(QStringLiteral("SELECT BP_REG_TOMBO FROM SIM_BP980 WHERE BP_COMPETENCIA = '042023'")),
              QStringList{"ANTIGO042023"});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM SIM_ARQUIVOS WHERE MESANO = '042023'")), QStringList{"1"});
}

TEST_F(ImportacaoPatrimonio, HiddenLiquidationCheckListsEachDifferingCommitment)
{
    // The dates lie on both sides of the limit: 31 July counts, 1 August does not. For commitment
    // 2 the row of 201700 is exactly the missing amount, 1000.00 + 234.50 = 1234.50, so counting
    // it by mistake would hide the difference.
    sql(QStringLiteral(
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO) VALUES (1, '00000010');"
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO) VALUES (2, '00000020');"
        "INSERT INTO EMPENHO (EMPCOD, EMPNUMERO) VALUES (3, '00000030');"
        // 1: equal sums (the August liquidation is left out)
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (1, 1, '2018-03-10', 100.00);"
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (2, 1, '2018-08-01', 40.00);"
        "INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_EXERCICIO, LQ_VALOR_LIQUIDADO) VALUES ('00000010', '201800', 100.00);"
        // 2: the SIM holds less, and a row of another exercise does not count
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (3, 2, '2018-07-31', 1234.50);"
        "INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_EXERCICIO, LQ_VALOR_LIQUIDADO) VALUES ('00000020', '201800', 1000.00);"
        "INSERT INTO SIM_LQ612 (LQ_EMPENHO, LQ_EXERCICIO, LQ_VALOR_LIQUIDADO) VALUES ('00000020', '201700', 234.50);"
        // 3: liquidated only from August on: not looked at
        "INSERT INTO LIQUIDACAO (LIQCOD, LIQEMPENHO, LIQDATA, LIQVALOR) VALUES (4, 3, '2018-09-01', 5.00);"));
    QStringList mostrados;
    ComparaLiquidacoesSim(db(), [&](const QString &e) { mostrados << e; });
    // The callback gets every commitment compared, also the one whose sums agree. Only the third,
    // without a liquidation before August, is left out.
    EXPECT_EQ(mostrados, (QStringList{"00000010", "00000020"}));
    // The finding columns are reused here: the first holds the SIM's sum, the second the sum of
    // the liquidations and the third the commitment number.
    EXPECT_EQ(achados(), QStringList{"1.000,00|1.234,50|00000020|2||||"});
    EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("ok")});
}

TEST_F(ImportacaoPatrimonio, EveryRefusedRowGivesAFindingAndOnlyAssetRowsCount)
{
    // Appends a copy of one record to the end of its file, so the first occurrence is stored and
    // the copy is the one refused.
    const auto dobra = [&](const QString &nome, int linha) {
        QStringList l = platform::readAnsiLines(fixtura(nome));
        l << l[linha];
        fonte(nome, l);
    };
    dobra(QStringLiteral("BP202403.PAT"), 0);
    dobra(QStringLiteral("BO202403.PAT"), 0);
    dobra(QStringLiteral("RB202403.PAT"), 0);
    ASSERT_TRUE(importa());
    EXPECT_EQ(relatorios, 1);
    // The duplicated asset, the commitment of an unknown asset, the duplicated budget unit row.
    EXPECT_EQ(resultado.totalErros, 3);
    // Three lines were added but the total rises only from 5 to 7, so one of the three files is
    // not counted.
    EXPECT_EQ(resultado.totalAnalisados, 3 + 2 + 2);

    const QStringList a = linhas(QStringLiteral("SELECT TABELA, RELACAO, CAMPO, LINHA, OCORRENCIA1, OCORRENCIA2, ERRO "
                                                "FROM SIM_ERROS ORDER BY TABELA, LINHA"));
    // One more than totalErros: the refused revaluation is written as a finding but not counted as
    // an error.
    ASSERT_EQ(a.size(), 4) << a.join(u'\n').toStdString();
    // The error text of this row comes from the database, so only the name of the violated key is
    // checked, not its wording.
    EXPECT_TRUE(a[0].startsWith(QStringLiteral("982-Reavaliação|Reavaliação de Bens||3|BEM0001|BEM0001|")));
    EXPECT_TRUE(a[0].contains(QLatin1String("PK_SIM_RB982"))) << a[0].toStdString();
    EXPECT_EQ(a[1], QStringLiteral("983-Bens |Empenho||2|BEM9999|BEM9999|Registro não localizado na Tabela "
                                   "Benspatrimoniais"));
    EXPECT_EQ(a[2], QStringLiteral("Bens Patrimoniais|Bens Patrimoniais||2|BEM0001|BEM0001|Registro já Existe no Banco"));
    EXPECT_TRUE(a[3].startsWith(QStringLiteral("Bens Patrimoniais|Bens Patrimoniais||3|BEM0001|BEM0001|")));
    EXPECT_TRUE(a[3].contains(QLatin1String("PK_SIM_BP980"))) << a[3].toStdString();

    // Refused rows still count in their file's lines and total.
    EXPECT_EQ(linhas(QStringLiteral("SELECT CODARQ, LINHAS, SOMATORIO FROM SIM_ARQUIVOS WHERE CODARQ IN ('980', "
                                    "'981', '982') ORDER BY 1")),
              (QStringList{"980|3|83.000,00", "981|2|0,00", "982|3|349,75"}));
    // The refused copy adds 1.500,00 to the registered total, 81.500,00 to 83.000,00, but no row
    // here. In the same way the revaluations go from 149,75 to 349,75.
    EXPECT_EQ(bens().size(), 2);
}

TEST_F(ImportacaoPatrimonio, ARepeatedImportFromTheOutputFolderStopsAndChangesNothing)
{
    ASSERT_TRUE(importa());
    // The same folder written another way: comparing the two paths as text would not notice that
    // source and destination are one.
    ctx.pastaOrigem = ctx.pastaSaida + QStringLiteral("/../032024");
    const Estado antes = estado(TabelasPatrimonio);
    // The Yes is used up before the refusal, so the folder is tested after the question about the
    // repeated month, and still nothing may have been deleted by then.
    prompt.answer(true);
    EXPECT_FALSE(importa());
    EXPECT_TRUE(prompt.allAnswered());
    EXPECT_EQ(prompt.texts().last(), QStringLiteral("Arquivo não pode ser Importado da pasta destino"));
    EXPECT_TRUE(antes == estado(TabelasPatrimonio));
}

TEST_F(ImportacaoPatrimonio, ImportedFilesRowsAndRegisterSurviveTheMonthlyClearing)
{
    ASSERT_TRUE(importa());
    const Estado antes = estado(TabelasPatrimonio);
    // The clearing runs with the same competence, output folder and governo as the import, so it
    // is aimed at exactly the data that must remain.
    limpaCompetencia();
    EXPECT_EQ(arquivosSaida(), ArquivosPatrimonio);
    EXPECT_TRUE(antes == estado(TabelasPatrimonio));
}
