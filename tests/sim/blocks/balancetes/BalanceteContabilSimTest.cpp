// The trial balance BC 305: the ledger procedures' rows staged per managing
// unit, the run's last gate and the lines of both windows.
#include "sim/blocks/balancetes/BalanceteContabilSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "../EscritorSimFixtureTest.h"
#include "AchadosCampoTest.h"
#include "TestSupport.h"

#include <QDate>
#include <gtest/gtest.h>

using testing_support::linhasCrlf;
using testing_support::ScriptedPrompt;

namespace {

// Prepares ledger rows per managing unit, runs bc305Click and checks what it leaves: the rows
// staged in SIM_BC305, the BC file, the register in SIM_ARQUIVOS and the findings in SIM_ERROS.
// The constructor lays down the sources and accounts that razao() and disponivel() refer to, and
// unidade() ties budget units to the managing unit whose rows are to be picked up. A run can end
// in SilentAbort at two gates, first on an error already logged, then on unequal debits and
// credits. The tables live on between runs of one test, so a test that runs twice clears them
// itself.
class BalanceteContabil : public EscritorSimTeste {
protected:
    BalanceteContabil()
    {
        ctx.CnpjEntidadeSim = QStringLiteral("12345678000199");
        exec("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL, FONVINCULACAO, FONESPECIFICACAO) "
             "VALUES ('1500000000', NULL, '1', '01')");
        // The registry gives this source the specification 001, yet the 2023 run reports "5" for
        // it: by then the specification is cut from the code itself.
        exec("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL, FONVINCULACAO, FONESPECIFICACAO) "
             "VALUES ('15', NULL, '2', '001')");
        contaPcasp("111110100", "1111101", "Caixa", "D", "F");
        // With no court code the account is written under its internal code, padded with zeros to
        // 15 digits: 821110000000000.
        contaPcasp("821110000", nullptr, "Controle", "C", nullptr);
        // An indicator such as X is written as "N", the same as a missing one; F and PF go out as
        // they are.
        contaPcasp("112000000", "1120000", "Créditos", "D", "X");
        contaPcasp("622110000", "6221100", "Crédito disponível", "C", "PF");
        contaPcasp("123110100", "1231101", "Bens móveis", "D", "P");
        contaPcasp("211000000", "2110000", "Fornecedores", "C", nullptr);
    }

    // A budget unit under a managing unit, sent by a governo, of a governo.
    void unidade(const char *orgao, const char *codigo, int simIndividual, int undGoverno, int gestora)
    {
        t.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, "
                                   "UNDSIMINDIVIDUAL, UNDGOVERNO) VALUES (:O, :U, :OU, 'Unidade', :S, :G)"),
                    {{"O", QString::fromLatin1(orgao)},
                     {"U", QString::fromLatin1(codigo)},
                     {"OU", QString::fromLatin1(orgao) + QString::fromLatin1(codigo)},
                     {"S", simIndividual},
                     {"G", undGoverno}});
        // The ledger is kept by managing unit, so without this link the budget unit's settings
        // would say nothing about the rows razao() prepares.
        t.db().exec(QStringLiteral("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) "
                                   "VALUES (:G, :O, :U)"),
                    {{"G", gestora}, {"O", QString::fromLatin1(orgao)}, {"U", QString::fromLatin1(codigo)}});
    }

    void contaPcasp(const char *codigo, const char *tce, const char *titulo, const char *natureza, const char *indicador)
    {
        // A null pointer for the court code or the indicator is bound as SQL NULL, which is a
        // different case from an empty string.
        t.db().exec(QStringLiteral("INSERT INTO NBCASP_PCASP (CODIGO, TITULO, NATUREZASALDO, CODIGOTCMCE, "
                                   "INDICADORSUPERAVITFINANCEIRO) VALUES (:C, :T, :N, :TCE, :I)"),
                    {{"C", QString::fromLatin1(codigo)},
                     {"T", QString::fromUtf8(titulo)},
                     {"N", QString::fromLatin1(natureza)},
                     {"TCE", tce ? QVariant(QString::fromLatin1(tce)) : QVariant()},
                     {"I", indicador ? QVariant(QString::fromLatin1(indicador)) : QVariant()}});
    }

    // A prepared trial-balance row of a managing unit, governo and month.
    void razao(int ug, QVariant governo, const char *fim, const char *codigo, const char *fonte, const char *natIni,
               const char *inicial, const char *debitos, const char *creditos, const char *natFim, const char *final)
    {
        // The title is looked up in NBCASP_PCASP, so the account must be there first or the row
        // gets a null title. The governo is a QVariant so that the older window's tests can leave
        // it NULL.
        t.db().exec(QStringLiteral("INSERT INTO NBCASP_BALANCETE_PREPARADO (UG, GOVERNO, DATAFIM, CODIGO, "
                                   "FONTEDERECURSO, TITULO, SALDOINICIAL_PER_TIPO, SALDOINICIAL_NO, DEBITO_NO, "
                                   "CREDITO_NO, SALDOFINAL_TIPO, SALDOFINAL) VALUES (:UG, :G, :F, :C, :FR, "
                                   "(SELECT TITULO FROM NBCASP_PCASP WHERE CODIGO = :C), :NI, :I, :D, :K, :NF, :SF)"),
                    {{"UG", ug},
                     {"G", governo},
                     {"F", QDate::fromString(QString::fromLatin1(fim), Qt::ISODate)},
                     {"C", QString::fromLatin1(codigo)},
                     {"FR", QString::fromLatin1(fonte)},
                     {"NI", QString::fromLatin1(natIni)},
                     {"I", QString::fromLatin1(inicial)},
                     {"D", QString::fromLatin1(debitos)},
                     {"K", QString::fromLatin1(creditos)},
                     {"NF", QString::fromLatin1(natFim)},
                     {"SF", QString::fromLatin1(final)}});
    }

    void disponivel(int ug, QVariant governo, const char *fim, const char *conta, int lancamento, const char *valor)
    {
        // lancamento is the side of the entry: 1 goes with the debits and 2 with the credits. The
        // file shows this amount and then the rest of that side's total.
        t.db().exec(QStringLiteral("INSERT INTO NBCASP_DISP_PREPARADO (UG, GOVERNO, DATAFIM, CONTA, LANCAMENTO, "
                                   "VALOR_NO) VALUES (:UG, :G, :F, :C, :L, :V)"),
                    {{"UG", ug},
                     {"G", governo},
                     {"F", QDate::fromString(QString::fromLatin1(fim), Qt::ISODate)},
                     {"C", QString::fromLatin1(conta)},
                     {"L", lancamento},
                     {"V", QString::fromLatin1(valor)}});
    }

    // Managing unit 1 of governo 1 with two budget units (UNDGOVERNO 1 and 2)
    // and the month's ledger: a row of each UNDGOVERNO on the cash account and
    // source (added into one), an account without a court code and without a
    // source (also added into), an all-zero row, a negative closing balance on a debit account
    // and a negative one on a credit account of group 6. Debits and credits
    // are equal (137.00).
    void mesDeMaio()
    {
        unidade("01", "01", 1, 1, 1);
        unidade("01", "02", 1, 2, 1);
        // Its UNDSIMINDIVIDUAL is 2, which keeps managing unit 7 out. The budget unit above also
        // has UNDGOVERNO 2 but is sent by governo 1, so its unit's rows count.
        unidade("02", "01", 2, 2, 7);   // another governo's unit
        const char *fim = "2023-05-31";
        razao(1, 1, fim, "111110100", "1500000000", "D", "100", "50", "30", "D", "120");
        razao(1, 1, fim, "821110000", "", "C", "0", "0", "40", "C", "40");
        // A row with no balance and no movement must not be staged: the file has four lines, and
        // none of them is for this source.
        razao(1, 1, fim, "111110100", "1501000000", "D", "0", "0", "0", "D", "0");
        razao(1, 1, fim, "112000000", "1500000000", "D", "10", "0", "60", "D", "-50");
        razao(1, 1, fim, "622110000", "1500000000", "C", "0", "72", "0", "C", "-72");
        disponivel(1, 1, fim, "111110100", 1, "20");
        disponivel(1, 1, fim, "111110100", 2, "10");
        disponivel(1, 1, fim, "622110000", 1, "72");
        // Added to the first cash row without regard to the opening nature: 100 + 5 = 105, debits
        // 50 + 10 = 60, credits 30 + 2 = 32, closing 120 - 3 = 117. The nature stays D, as in the
        // first row.
        razao(1, 2, fim, "111110100", "1500000000", "C", "5", "10", "2", "C", "-3");
        disponivel(1, 2, fim, "111110100", 1, "4");
        disponivel(1, 2, fim, "111110100", 2, "1");   // both sides of the added row count
        // A second row of the account without a court code, added in under its internal code.
        razao(1, 2, fim, "821110000", "", "C", "0", "5", "5", "C", "0");
        // Managing unit 7's 999 of debits has no credit against it, so taking this row would also
        // break the equality of 137.00 and stop the run.
        razao(7, 2, fim, "111110100", "1500000000", "D", "999", "999", "0", "D", "1998");   // not this governo's
        exec("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL) VALUES ('1501000000', NULL)");
    }

    std::vector<AchadoCampo> achados() { return AchadosCampo(t.db(), "LINHA, ERRO"); }
};

const QString contrario = QStringLiteral("Conta Contábil Apresenta Saldo Contrário à Natureza da Conta");

} // namespace

TEST_F(BalanceteContabil, TheGovernosLedgerRowsAreStagedAddedInAndWritten)
{
    mesDeMaio();
    std::vector<int> relatorios;
    ctx.mostraRelatorioErros = [&](int tag) { relatorios.push_back(tag); };
    QStringList itens;
    ctx.mostraItens = [&](const QString &texto) { itens << texto; };
    bc305Click(ctx, t.db());

    // The last four amounts split each side. For cash, the prepared debits 20 + 4 = 24 leave 60 -
    // 24 = 36, and the prepared credits 10 + 1 = 11 leave 32 - 11 = 21. The account without a
    // source gets group 0 and nine zeros. A negative closing balance flips the nature and keeps
    // its sign: D -50 becomes "C",-50.00 and C -72 becomes "D",-72.00.
    EXPECT_EQ(arquivo("BC202305.BAL"),
              linhasCrlf({"\"305\",\"027\",202300,1,\"111110100000000\",\"F\",\"1\",\"500000000\",\"0000\",202305,\"N\",0,"
                      "\"D\",105.00,60.00,32.00,\"D\",117.00,24.00,36.00,11.00,21.00",
                      "\"305\",\"027\",202300,1,\"821110000000000\",\"N\",\"0\",\"000000000\",\"0000\",202305,\"N\",0,"
                      "\"C\",0.00,5.00,45.00,\"C\",40.00,0.00,5.00,0.00,45.00",
                      "\"305\",\"027\",202300,1,\"112000000000000\",\"N\",\"1\",\"500000000\",\"0000\",202305,\"N\",0,"
                      "\"D\",10.00,0.00,60.00,\"C\",-50.00,0.00,0.00,0.00,60.00",
                      "\"305\",\"027\",202300,1,\"622110000000000\",\"PF\",\"1\",\"500000000\",\"0000\",202305,\"N\",0,"
                      "\"C\",0.00,72.00,0.00,\"D\",-72.00,72.00,0.00,0.00,0.00"}));
    EXPECT_EQ(registrosArquivo(),
              (std::vector<RegistroArquivoTeste>{
                  {"305", "BC202305.BAL", QStringLiteral("BALANCETE CONTÁBEI DCASP"), "B", "30", "4", "", "1"}}));
    // The debit account with a credit balance is contrary to its nature; the
    // credit account of group 6 is not checked.
    EXPECT_EQ(achados(), (std::vector<AchadoCampo>{{"Erro", "Balancete", "", "Natureza Saldo", contrario,
                                                 "1 - 112000000000000", QStringLiteral("Créditos"), 103}}));
    // The concatenation reads 305, 027, 052023, M, 1, 0000 and the opening nature. The four rows
    // come by account here, whereas the file has 821110000 in second place.
    EXPECT_EQ(valoresSql("SELECT BC_TIPO_DOCUMENTO || BC_CODIGO_MUNICIPIO || BC_COMPETENCIA || TPENVIO || GOVERNO "
                         "|| BC_COMP_FONTE || BC_NAT_SALDOINI || '|' || CONTA FROM SIM_BC305 "
                         "ORDER BY BC_CONTA_CONTABIL"),
              (QStringList{QStringLiteral("305027052023M10000D|Caixa"), QStringLiteral("305027052023M10000D|Créditos"),
                           QStringLiteral("305027052023M10000C|Crédito disponível"),
                           QStringLiteral("305027052023M10000C|Controle")}));
    // The contrary balance is logged as "Erro", and still no report is shown and the file is
    // written: this finding does not stop the run that makes it.
    EXPECT_TRUE(relatorios.empty());
    EXPECT_EQ(itens, (QStringList{QStringLiteral("1"), QStringLiteral("3")})) << "Edit5 per managing unit of the governo";
    EXPECT_EQ(ctx.PassoSim, 1);

    // A consortium: the CNPJ, the year, no managing unit, intragovernmental
    // flag or transfer organ; the closing nature as staged and not checked.
    exec("DELETE FROM SIM_BC305");
    exec("DELETE FROM SIM_ARQUIVOS");
    exec("DELETE FROM SIM_ERROS");
    ctx.TipoEntidadeSim = 5;
    bc305Click(ctx, t.db());
    const QByteArray consorcio = arquivo("BC202305.BAL");
    EXPECT_EQ(consorcio.left(consorcio.indexOf("\r\n")),
              QByteArray("\"305\",\"12345678000199\",2023,\"111110100000000\",\"F\",\"1\",\"500000000\",\"0000\",202305,"
                         "\"D\",105.00,60.00,32.00,\"D\",117.00,24.00,36.00,11.00,21.00"));
    // The same balance that was turned to "C" above keeps its staged "D" here, with the amount
    // still -50.00.
    EXPECT_TRUE(consorcio.contains("\"112000000000000\",\"N\",\"1\",\"500000000\",\"0000\",202305,\"D\",10.00,0.00,"
                                   "60.00,\"D\",-50.00,0.00,0.00,0.00,60.00\r\n"));
    EXPECT_TRUE(achados().empty());
}

TEST_F(BalanceteContabil, AnEarlierErrorShowsTheReportAndStopsWithTheRowsKept)
{
    unidade("01", "01", 1, 1, 1);
    // A source whose specification has one character: an error of this writer.
    razao(1, 1, "2023-05-31", "111110100", "15", "D", "0", "10", "10", "D", "0");
    std::vector<int> relatorios;
    ctx.mostraRelatorioErros = [&](int tag) { relatorios.push_back(tag); };
    EXPECT_THROW(bc305Click(ctx, t.db()), SilentAbort);
    EXPECT_EQ(relatorios, std::vector<int>{2});
    EXPECT_EQ(achados(), (std::vector<AchadoCampo>{{"Erro", "305 BC", QStringLiteral("Bal Contábil"), "Fonte de Recurso",
                                                 QStringLiteral("Especificação da Fonte Inválida"), "5", "15", 1}}));
    // The refused row is staged and stays after the abort, unlike at the comparison of totals,
    // which clears the competence.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BC305"), 1);
    EXPECT_FALSE(existe(QStringLiteral("BC202305.BAL")));
    EXPECT_TRUE(registrosArquivo().empty());

    // A warning logged earlier does not stop the run.
    exec("DELETE FROM SIM_BC305");
    exec("DELETE FROM SIM_ERROS");
    exec("DELETE FROM NBCASP_BALANCETE_PREPARADO");
    // It carries the run's own governo, so it is its kind, "Aviso", that lets the run go on, not a
    // difference of governo.
    exec("INSERT INTO SIM_ERROS (TABELA, OCORRENCIA3, GOVERNO, LINHA) VALUES ('X', 'Aviso', 1, 0)");
    razao(1, 1, "2023-05-31", "111110100", "1500000000", "D", "0", "10", "10", "D", "0");
    relatorios.clear();
    bc305Click(ctx, t.db());
    EXPECT_TRUE(relatorios.empty());
    EXPECT_TRUE(existe(QStringLiteral("BC202305.BAL")));
}

TEST_F(BalanceteContabil, UnequalDebitsAndCreditsClearTheCompetenceUnlessInSupportMode)
{
    unidade("01", "01", 1, 1, 1);
    razao(1, 1, "2023-05-31", "111110100", "1500000000", "D", "0", "600", "0", "D", "600");
    // The other ledger kinds of the governo's competence count too; another governo's do not.
    exec("INSERT INTO SIM_BB306 (BB_COMPETENCIA, GOVERNO, BB_DEBITOS, BB_CREDITO) VALUES ('052023', 1, 400, 999.99)");
    // The totals are 600 + 400 = 1000.00 of debits against 999.99 of credits. This row's 0.01
    // would close the gap exactly, so the run would pass if governo 2 were counted.
    exec("INSERT INTO SIM_BA308 (BA_COMPETENCIA, GOVERNO, BA_DEBITOS, BA_CREDITO) VALUES ('052023', 2, 0, 0.01)");
    bool sair = false;
    ctx.habilitaSair = [&] { sair = true; };
    {
        ScriptedPrompt prompt;
        EXPECT_THROW(bc305Click(ctx, t.db()), SilentAbort);
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral(
                                      "Total de Débitos difere do total de Créditos em (0,01) nas tabelas BC-BB-BE-BA")});
    }
    EXPECT_TRUE(sair);
    // The clearing takes the staged rows of this kind and those of BB 306, so the other kinds must
    // be generated again after this abort.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BC305"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BB306"), 0);
    EXPECT_FALSE(existe(QStringLiteral("BC202305.BAL")));

    // The first run deleted this row. It is put back so that the totals differ by the same 0.01
    // and support mode is the one thing changed; the file then gets written despite the
    // difference.
    exec("INSERT INTO SIM_BB306 (BB_COMPETENCIA, GOVERNO, BB_DEBITOS, BB_CREDITO) VALUES ('052023', 1, 400, 999.99)");
    ctx.ModoSuporteSim = 1;
    sair = false;
    bc305Click(ctx, t.db());
    EXPECT_FALSE(sair);
    EXPECT_TRUE(existe(QStringLiteral("BC202305.BAL")));
}

TEST_F(BalanceteContabil, ThePropertyAccountsAreComparedWithThePatrimonyRecords)
{
    // The asset below is placed in organ 01, unit 01, and this link leads from there to managing
    // unit 1, which the finding names as Ug-1.
    unidade("01", "01", 1, 1, 1);
    struct Caso {
        const char *competencia;
        const char *fim;
        QString ocorrencia;
    };
    const QString aviso =
        QStringLiteral("Aviso - Esta ocorrência passará de AVISO para ERRO a partir da Próxima Competência .");
    for (const Caso &caso : {Caso{"082023", "2023-08-31", aviso}, Caso{"092023", "2023-09-30", OcorrenciaErro},
                             Caso{"012024", "2024-01-31", OcorrenciaErro}}) {
        SCOPED_TRACE(caso.competencia);
        // The prepared ledger rows are not cleared: they are told apart by DATAFIM, and the three
        // cases have different month ends. The asset rows repeat the tag T1, so they are removed
        // before each case.
        exec("DELETE FROM SIM_BC305");
        exec("DELETE FROM SIM_ERROS");
        exec("DELETE FROM SIM_RB982");
        exec("DELETE FROM SIM_BN983");
        exec("DELETE FROM SIM_BP980");
        ctx.Competencia = QString::fromLatin1(caso.competencia);
        const QString ano = ctx.anoCompetencia();
        razao(1, 1, caso.fim, "123110100", "1500000000", "D", "0", "500", "0", "D", "500");
        // The counterpart of the 500.00 debit. Without it the comparison of totals would stop the
        // run and clear the rows.
        razao(1, 1, caso.fim, "211000000", "1500000000", "C", "0", "0", "500", "C", "500");
        // A movable asset of 300.00 revalued by 80.00 and written down by 30.00.
        t.db().exec(QStringLiteral("INSERT INTO SIM_BP980 (BP_REG_TOMBO, BP_CLASSIFICACAO, BP_VALOR_BEM, "
                                   "BP_COMPETENCIA) VALUES ('T1', '123110101', 300, :C)"),
                    {{"C", ctx.Competencia}});
        t.db().exec(QStringLiteral("INSERT INTO SIM_BN983 (BN_REG_TOMBO, BN_EXERCICIO, BN_CODIGO_ORGAO, "
                                   "BN_CODIGO_UNIDADE) VALUES ('T1', :E, '01', '01')"),
                    {{"E", (ano + QStringLiteral("00")).toInt()}});
        // Situation 1 adds its value and 4 takes it away, so the records give 300 + 80 - 30 =
        // 350.00 against 500.00 in the ledger.
        for (const auto &[situacao, valor] : {std::pair{1, "80"}, std::pair{4, "30"}})
            t.db().exec(QStringLiteral("INSERT INTO SIM_RB982 (RB_REG_TOMBO, RB_DATA_REAVALIACAO, RB_SITUACAO, "
                                       "RB_VALOR_BEM, RB_COMPETENCIA, RB_EXERCICIO) VALUES ('T1', 1, :S, :V, :C, :E)"),
                        {{"S", situacao},
                         {"V", QString::fromLatin1(valor)},
                         {"C", ctx.Competencia},
                         {"E", (ano + QStringLiteral("00")).toInt()}});
        // No abort is expected even where the finding is an error: like the contrary balance, it
        // does not stop the run that logs it.
        bc305Click(ctx, t.db());
        EXPECT_EQ(achados(),
                  (std::vector<AchadoCampo>{{caso.ocorrencia, "Balancete-BC", "Bens Patrimoniais", "Ug-1",
                                          QStringLiteral("Valor da conta Bens Móveis no Balancete-BC(500,00) difere do "
                                                         "valor de Bens Móveis Tombados - BN/RB(350,00)"),
                                          "500,00", "350,00", 0}}));
    }
}

TEST_F(BalanceteContabil, TheOlderWindowsForm)
{
    ctx.PorGoverno = false;
    ctx.GovernoAtual = 0;
    ctx.CriticaSaldoExtraSim = QStringLiteral("N");
    unidade("01", "01", 1, 0, 1);
    // Units 3 and 99 get 30 of debits without credits below. If either were staged, the totals
    // would differ and the run would stop.
    unidade("01", "02", 2, 0, 3);    // sends its own SIM
    unidade("01", "03", 1, 0, 99);   // the câmara's
    struct Caso {
        const char *competencia;
        const char *fim;
        QByteArray linha;
    };
    // December 2016 ends at the closing balance, while January 2017 adds the four split amounts:
    // debits 50 as 20 + 30 and credits 30 as 0 + 30. Both take the specification "01" from the
    // registry and have no field after it for the transfer organ.
    for (const Caso &caso :
         {Caso{"122016", "2016-12-31",
               "\"305\",\"027\",201600,1,\"111110100000000\",\"F\",\"1\",\"01\",201612,\"N\",0,\"D\",100.00,50.00,"
               "30.00,\"D\",120.00\r\n"
               "\"305\",\"027\",201600,1,\"112000000000000\",\"N\",\"1\",\"01\",201612,\"N\",0,\"D\",0.00,0.00,"
               "20.00,\"C\",-20.00\r\n"},
          Caso{"012017", "2017-01-31",
               "\"305\",\"027\",201700,1,\"111110100000000\",\"F\",\"1\",\"01\",201701,\"N\",0,\"D\",100.00,50.00,"
               "30.00,\"D\",120.00,20.00,30.00,0.00,30.00\r\n"
               "\"305\",\"027\",201700,1,\"112000000000000\",\"N\",\"1\",\"01\",201701,\"N\",0,\"D\",0.00,0.00,"
               "20.00,\"C\",-20.00,0.00,0.00,0.00,20.00\r\n"}}) {
        SCOPED_TRACE(caso.competencia);
        exec("DELETE FROM SIM_BC305");
        exec("DELETE FROM SIM_ERROS");
        exec("DELETE FROM SIM_ARQUIVOS");
        ctx.Competencia = QString::fromLatin1(caso.competencia);
        // The older call passes no governo: rows of any governo.
        razao(1, QVariant(), caso.fim, "111110100", "1500000000", "D", "100", "50", "30", "D", "120");
        // The row of governo 5 is taken just like the one with NULL. Its credit of 20 also brings
        // the credits to 30 + 20 = 50, equal to the debits.
        razao(1, 5, caso.fim, "112000000", "1500000000", "D", "0", "0", "20", "D", "-20");
        razao(3, QVariant(), caso.fim, "211000000", "1500000000", "C", "0", "30", "0", "C", "-30");
        razao(99, QVariant(), caso.fim, "211000000", "1500000000", "C", "0", "30", "0", "C", "-30");
        disponivel(1, QVariant(), caso.fim, "111110100", 1, "20");
        bc305Click(ctx, t.db());
        // The second digit of the month picks the name: "122016" has '2' there and "012017" has
        // '1'. A further case needs its own month checked against this.
        EXPECT_EQ(arquivo(caso.competencia[1] == '2' ? "BC201612.BAL" : "BC201701.BAL"), caso.linha);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BC305 WHERE GOVERNO IS NULL AND BC_COMP_FONTE IS NULL"), 2);
        // ENTCRITICASALDOCONTAEXTRA "N": the contrary balance is a warning.
        EXPECT_EQ(achados(), (std::vector<AchadoCampo>{{"Aviso", "Balancete", "", "Natureza Saldo", contrario,
                                                     "1 - 112000000000000", QStringLiteral("Créditos"), 102}}));
        EXPECT_EQ(registrosArquivo().size(), 1u);
        EXPECT_EQ(registrosArquivo()[0].governo, QString());
        // The steps after the loop prepare 2017-01-31 again; rows left from the last case would be
        // added into theirs.
        exec("DELETE FROM NBCASP_BALANCETE_PREPARADO");
        exec("DELETE FROM NBCASP_DISP_PREPARADO");
    }

    // The older window's câmara reports managing unit 99 alone.
    ctx.TipoEntidadeSim = 2;
    exec("DELETE FROM SIM_BC305");
    // Unit 99 balances at 30 and 30, unlike the row of unit 1 below at 50 and 30, so taking both
    // would end in an abort instead of a single staged row.
    razao(99, QVariant(), "2017-01-31", "211000000", "1500000000", "C", "0", "30", "30", "C", "0");
    razao(1, QVariant(), "2017-01-31", "111110100", "1500000000", "D", "100", "50", "30", "D", "120");
    bc305Click(ctx, t.db());
    EXPECT_EQ(valoresSql("SELECT BC_UNIDADE_GESTORA FROM SIM_BC305"), QStringList{QStringLiteral("99")});
    ctx.TipoEntidadeSim = 1;

    // The error gate of the older window also drops the SIM's lock row of the
    // month; the bookkeeping's closed month of that day and another month's
    // lock stay.
    exec("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERORIGEM, FERDATAFINAL) VALUES (1, 99, '1', '2017-01-31')");
    exec("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERORIGEM, FERDATAFINAL) VALUES (2, 99, '1', '2017-02-28')");
    // Same day and type as the first row; FERORIGEM '2' is what keeps it.
    exec("INSERT INTO FERIADO (FERCODIGO, FERTIPO, FERORIGEM, FERDATAFINAL) VALUES (3, 99, '2', '2017-01-31')");
    exec("INSERT INTO SIM_ERROS (TABELA, OCORRENCIA3, LINHA) VALUES ('X', 'Erro', 0)");
    std::vector<int> relatorios;
    ctx.mostraRelatorioErros = [&](int tag) { relatorios.push_back(tag); };
    EXPECT_THROW(bc305Click(ctx, t.db()), SilentAbort);
    EXPECT_EQ(relatorios, std::vector<int>{2});
    EXPECT_EQ(valoresSql("SELECT FERCODIGO FROM FERIADO ORDER BY 1"), (QStringList{"2", "3"}));
}

TEST_F(BalanceteContabil, ThePatrimonyKindChangesInSeptember2023)
{
    const QString aviso =
        QStringLiteral("Aviso - Esta ocorrência passará de AVISO para ERRO a partir da Próxima Competência .");
    // The competence is month then year, so it cannot be compared as plain text: "122022" would
    // sort after "092023" and "012024" before it. The cases on both sides of the year end catch
    // that.
    for (const auto &[competencia, esperado] :
         {std::pair{"122022", aviso}, std::pair{"082023", aviso}, std::pair{"092023", OcorrenciaErro},
          std::pair{"122023", OcorrenciaErro}, std::pair{"012024", OcorrenciaErro}})
        EXPECT_EQ(OcorrenciaPatrimonioBC305(QString::fromLatin1(competencia)), esperado) << competencia;
}

TEST_F(BalanceteContabil, TheOlderWindowsSourceBeforeAndFrom2019)
{
    ctx.PorGoverno = false;
    ctx.GovernoAtual = 0;
    unidade("01", "01", 1, 0, 1);
    // The registry says 7 where the code itself would give 6, so the finding shows which of the
    // two was used.
    exec("INSERT INTO FONTERECURSO (FONCOD, FONCODORIGINAL, FONVINCULACAO, FONESPECIFICACAO) "
         "VALUES ('16', NULL, '1', '7')");

    // 2018: the registry's specification; one character is refused, the row
    // is staged all the same and the run's error gate stops.
    ctx.Competencia = QStringLiteral("032018");
    razao(1, QVariant(), "2018-03-31", "111110100", "16", "D", "10", "5", "0", "D", "15");
    razao(1, QVariant(), "2018-03-31", "211000000", "1500000000", "C", "10", "0", "5", "C", "15");
    // The error gate calls this hook before it aborts; the test needs it set but has no interest
    // in the tag.
    ctx.mostraRelatorioErros = [](int) {};
    EXPECT_THROW(bc305Click(ctx, t.db()), SilentAbort);
    // Joined as group and specification: 1500000000 gives 1/01 and 16 gives 1/7, both from the
    // registry's columns.
    EXPECT_EQ(valoresSql("SELECT BC_GRUPO_FONTE || '/' || BC_ESPECIFICA_FONTE FROM SIM_BC305 ORDER BY 1"),
              (QStringList{"1/01", "1/7"}));
    EXPECT_EQ(achados(), (std::vector<AchadoCampo>{{"Erro", "305 BC", "Bal Contábil", "Fonte de Recurso",
                                                     QStringLiteral("Especificação da Fonte Inválida"), "7", "16", 1}}));

    // 2019: the SIM code split into its group and the nine characters after.
    exec("DELETE FROM SIM_BC305");
    exec("DELETE FROM SIM_ERROS");
    exec("DELETE FROM SIM_ARQUIVOS");
    exec("DELETE FROM NBCASP_BALANCETE_PREPARADO");
    ctx.Competencia = QStringLiteral("032019");
    razao(1, QVariant(), "2019-03-31", "111110100", "1500000000", "D", "10", "5", "0", "D", "15");
    razao(1, QVariant(), "2019-03-31", "211000000", "1500000000", "C", "10", "0", "5", "C", "15");
    bc305Click(ctx, t.db());
    // 1500000000 is now cut into "1" and "500000000", and the registry's "01" no longer appears.
    EXPECT_EQ(arquivo("BC201903.BAL"),
              QByteArray("\"305\",\"027\",201900,1,\"111110100000000\",\"F\",\"1\",\"500000000\",201903,\"N\",0,"
                         "\"D\",10.00,5.00,0.00,\"D\",15.00,0.00,5.00,0.00,0.00\r\n"
                         "\"305\",\"027\",201900,1,\"211000000000000\",\"N\",\"1\",\"500000000\",201903,\"N\",0,"
                         "\"C\",10.00,0.00,5.00,\"C\",15.00,0.00,0.00,0.00,5.00\r\n"));
    EXPECT_TRUE(achados().empty());
}

// A consortium sends its trial balance every year: a rerun of the month
// after its clearing stages and writes the same rows, up to 2015 too (the
// writer adds a line into a staged row of its key).
TEST_F(BalanceteContabil, AConsortiumsRerunAfterTheClearingStagesTheSameRowsInEveryYear)
{
    ctx.PorGoverno = false;
    ctx.GovernoAtual = 0;
    ctx.TipoEntidadeSim = 5;
    unidade("01", "01", 1, 0, 1);
    const char *linhas = "SELECT BC_COMPETENCIA || '|' || BC_CONTA_CONTABIL || '|' || BC_SALDO_INICIAL || '|' || "
                         "BC_DEBITOS || '|' || BC_CREDITO || '|' || BC_SALDO_FINAL FROM SIM_BC305 ORDER BY 1";
    // One year on each side of the limits tested above, since a consortium is expected to behave
    // the same in both.
    for (const int ano : {2015, 2019}) {
        SCOPED_TRACE(ano);
        const QString a = QString::number(ano);
        // razao() takes a plain pointer, so the bytes need a named array that outlives the calls
        // below.
        const QByteArray fim = (a + QStringLiteral("-03-31")).toLatin1();
        exec("DELETE FROM NBCASP_BALANCETE_PREPARADO");
        razao(1, QVariant(), fim.constData(), "111110100", "1500000000", "D", "10", "5", "0", "D", "15");
        razao(1, QVariant(), fim.constData(), "211000000", "1500000000", "C", "10", "0", "5", "C", "15");
        ctx.Exercicio = ano;
        ctx.Competencia = QStringLiteral("03") + a;
        // The name has the year before the month, BC201503.BAL, the reverse of the competence
        // 032015.
        const QByteArray nome = (QStringLiteral("BC") + a + QStringLiteral("03.BAL")).toLatin1();
        const QByteArray primeiro = reexecutaAposLimpeza(nome, linhas, [&] { bc305Click(ctx, t.db()); });
        EXPECT_EQ(valoresSql(linhas).size(), 2);
        EXPECT_TRUE(primeiro.contains("10.00,5.00,0.00,\"D\",15.00")) << primeiro.toStdString();
        EXPECT_TRUE(achados().empty());
        // Leaves no staged row or register line of this year to mix with the next one, as the
        // queries here do not filter by competence.
        exec("DELETE FROM SIM_BC305");
        exec("DELETE FROM SIM_ARQUIVOS");
    }
}

TEST_F(BalanceteContabil, TheOlderWindowsGatesRunWithoutAnyLine)
{
    ctx.PorGoverno = false;
    ctx.GovernoAtual = 0;
    ctx.Competencia = QStringLiteral("052016");
    unidade("01", "01", 1, 0, 1);
    // No ledger row at all: the other kinds' totals of the competence, of any
    // governo, are compared; the older message gives both totals.
    exec("INSERT INTO SIM_BB306 (BB_COMPETENCIA, GOVERNO, BB_DEBITOS, BB_CREDITO) VALUES ('052016', NULL, 400, 999.99)");
    // Debits are 400 + 1000 = 1.400,00 and credits 999,99, so the message proves that both the
    // NULL governo and governo 3 were added. April's row below is left out of the sum and must
    // survive the clearing.
    exec("INSERT INTO SIM_BA308 (BA_COMPETENCIA, GOVERNO, BA_DEBITOS, BA_CREDITO) VALUES ('052016', 3, 1000, 0)");
    exec("INSERT INTO SIM_BA308 (BA_COMPETENCIA, GOVERNO, BA_DEBITOS, BA_CREDITO) VALUES ('042016', NULL, 0, 5)");
    bool sair = false;
    ctx.habilitaSair = [&] { sair = true; };
    {
        ScriptedPrompt prompt;
        EXPECT_THROW(bc305Click(ctx, t.db()), SilentAbort);
        EXPECT_EQ(prompt.texts(), QStringList{QStringLiteral("Total de Débitos (1.400,00) difere do total de Créditos "
                                                             "(999,99) nas tabelas BC-BB-BE-BA")});
    }
    EXPECT_TRUE(sair);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BB306"), 0);
    EXPECT_EQ(valoresSql("SELECT BA_COMPETENCIA FROM SIM_BA308"), QStringList{QStringLiteral("042016")});
    EXPECT_FALSE(existe(QStringLiteral("BC201605.BAL")));

    // An earlier error stops the run before the comparison, again without a line.
    exec("INSERT INTO SIM_BB306 (BB_COMPETENCIA, GOVERNO, BB_DEBITOS, BB_CREDITO) VALUES ('052016', NULL, 400, 0)");
    exec("INSERT INTO SIM_ERROS (TABELA, OCORRENCIA3, LINHA) VALUES ('X', 'Erro', 0)");
    std::vector<int> relatorios;
    ctx.mostraRelatorioErros = [&](int tag) { relatorios.push_back(tag); };
    sair = false;
    {
        ScriptedPrompt prompt;
        EXPECT_THROW(bc305Click(ctx, t.db()), SilentAbort);
        EXPECT_TRUE(prompt.texts().isEmpty());
    }
    EXPECT_EQ(relatorios, std::vector<int>{2});
    EXPECT_FALSE(sair);
    // The row is still there: the error gate keeps the staged data of the other kinds, and the
    // exit hook is not called either.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_BB306"), 1);
}
