/*
 * Seeds database tables with small hand-made data sets, runs the SIM checks on them and compares
 * what they report, down to wording and order. Structured findings land in achados, while messages
 * and questions are read from textos() or from a ScriptedPrompt, and EXPECT_PARA wraps calls that
 * must stop the generation. The parameter object p carries the governo, entity type, competence
 * and flags, so a test often changes one field and calls the same check again. Findings and
 * messages pile up between calls, which is why tests clear achados or compare cumulative lists and
 * counts.
 */
#include "sim/core/SimVerificacoes.h"
#include "SimGeracaoFixtureTest.h"

#include <QDate>

namespace {

// Adds inserters for budget units and their managing units, plus a one-string form of a finding,
// so that an expected result can be written as a plain string list.
class SimVerificacoesTeste : public SimGeracaoTeste {
protected:
    // carregador and governo are QVariant so that a test can store NULL as well as a number.
    // UNDUNIFICADO is the two codes joined: "03" and "01" give "0301", the form the opening
    // balance finding quotes as UO=0301. An invalid abertura is bound as a null of type QDate.
    void unidade(const char *orgao, const char *codigo, QVariant carregador, const char *tipo = "01",
                 const char *nome = "SECRETARIA", QDate abertura = {}, QVariant governo = 1)
    {
        sql("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDNOME, UNDSIMINDIVIDUAL, "
            "UNDGOVERNO, UNDTIPOUNIDADEADM, UNDDATAABERTURA) VALUES (:O, :C, :U, :N, :S, :G, :T, :D)",
            {{"O", orgao}, {"C", codigo}, {"U", QString::fromLatin1(orgao) + codigo},
             {"N", QString::fromUtf8(nome)}, {"S", carregador}, {"G", governo}, {"T", tipo},
             {"D", abertura.isValid() ? QVariant(abertura) : QVariant(QMetaType(QMetaType::QDate))}});
    }
    // Creates the managing unit the first time its code is seen, so the same code can be linked to
    // several budget units. The link itself is inserted on each call without a duplicate test.
    void gestora(int codigo, const char *orgao, const char *unidade)
    {
        if (!conta("SELECT COUNT(*) FROM UNIDADEGESTORA WHERE UNICOD = :C", {{"C", codigo}}))
            sql("INSERT INTO UNIDADEGESTORA (UNICOD, UNINOME) VALUES (:C, 'UG')", {{"C", codigo}});
        sql("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (:C, :O, :U)",
            {{"C", codigo}, {"O", orgao}, {"U", unidade}});
    }
    // Joins the eight parts in a fixed order, with the severity held in ocorrencia3 first and the
    // line number last. Empty parts still leave their separator, so "||" in an expected string
    // stands for an empty field. A finding without a line prints 0, the same as one whose line is
    // 0.
    static QString descreve(const AchadoSim &a)
    {
        return QStringList{a.ocorrencia3, a.tabela, a.relacao, a.campo, a.erro, a.ocorrencia1, a.ocorrencia2,
                           QString::number(a.linha.value_or(0))}
            .join(u'|');
    }
    // Keeps the order in which the findings were reported, so comparisons against it also fix that
    // order.
    QStringList descricoes() const
    {
        QStringList r;
        for (const AchadoSim &a : achados)
            r << descreve(a);
        return r;
    }
};

}

TEST_F(SimVerificacoesTeste, AdditionalCreditsCompareOpeningWithAnnulledCover)
{
    p.tipoGoverno = 3;
    // Comes back as the last field of the expected finding, which shows that the line is taken
    // from linhaSim.
    p.linhaSim = 7;
    sql("INSERT INTO CREDITOADICIONAL (CRACOD, CRAGOVERNO, CRADATADECRETO) VALUES (1, 1, '2023-03-10')");
    sql("INSERT INTO CREDITOADICIONAL (CRACOD, CRAGOVERNO, CRADATADECRETO) VALUES (2, 1, '2023-04-10')");   // another month
    sql("INSERT INTO CREDITOADICIONAL (CRACOD, CRAGOVERNO, CRADATADECRETO) VALUES (3, 2, '2023-03-10')");   // another governo
    SimVerificaCreditosAdicionais(db(), p, janela);   // no detail rows at all
    EXPECT_TRUE(achados.empty());

    // Amounts go from text to Currency, so cents such as 99.99 do not pass through a
    // floating-point literal.
    auto detalhe = [&](int cod, int credito, const char *tipo, const char *valor, const char *anulacao) {
        sql("INSERT INTO CREDITOADICIONALDETALHE (CADCOD, CADCREDITOADICIONAL, CADTIPO, CADVALOR, CADANULACAO) "
            "VALUES (:C, :K, :T, :V, :A)",
            {{"C", cod}, {"K", credito}, {"T", tipo}, {"V", QVariant::fromValue(Currency::fromString(valor))},
             {"A", QVariant::fromValue(Currency::fromString(anulacao))}});
    };
    // Credit 1 opens with 100.00 in its S row and is covered by 100.00 in its A row. The 5.00 in
    // the second row's annulment column enters neither side, so the credit passes.
    detalhe(1, 1, "S", "100.00", "100.00");
    detalhe(2, 1, "A", "100.00", "5.00");
    // Credits 2 and 3 have an A row and no S row. They would not match if the filters on month and
    // governo let them in.
    detalhe(3, 2, "A", "7.00", "0");
    detalhe(4, 3, "A", "9.00", "0");
    SimVerificaCreditosAdicionais(db(), p, janela);
    EXPECT_TRUE(achados.empty());

    // One cent is enough for a difference: the opening stays at 100.00 and the cover drops to
    // 99.99, quoted below as A-100,00 and F-99,99.
    sql("UPDATE CREDITOADICIONALDETALHE SET CADVALOR = 99.99 WHERE CADCOD = 2");
    SimVerificaCreditosAdicionais(db(), p, janela);
    EXPECT_EQ(descricoes(),
              QStringList{"Erro|Crédito Suplementar|Anulção de Dotação|Valor do crédito|Valor da Abertura de "
                          "Créditos Adicionais difere do valor da Fonte Anulação de Dotação|A-100,00|F-99,99|7"});

    achados.clear();
    // The mismatch is still in the tables, so the empty result comes from tipoGoverno alone.
    p.tipoGoverno = 1;
    SimVerificaCreditosAdicionais(db(), p, janela);
    EXPECT_TRUE(achados.empty());
}

TEST_F(SimVerificacoesTeste, GovernoAfterThePrefeituraIsWarnedWhenThePrefeituraHasNotGenerated)
{
    const QString aviso = QStringLiteral(
        "SIM da Prefeitura não enviado ainda, Ocorrerá alguns erros, por falta dos arquivos de envio exclusivo da "
        "Prefeitura, o SIM será gerado apenas para testes");
    p.tipoGoverno = 3;
    p.tipoEntidade = 3;
    p.governo = 3;
    // Called without EXPECT_PARA: the warning is given and the generation goes on.
    SimVerificaEnvioPrefeitura(db(), p);
    EXPECT_EQ(textos(), QStringList{aviso});
    // A row of governo 1 for the competence is enough to silence the warning. The count of 1 below
    // is still the message of the first call.
    sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, ORDEM, GOVERNO) VALUES ('032023', '000', 'N', 1)");
    SimVerificaEnvioPrefeitura(db(), p);
    EXPECT_EQ(textos().size(), 1);
    // Brings back the state that caused the warning, so that the silence which follows is due to
    // entity type 5.
    sql("DELETE FROM SIM_ARQUIVOS");
    p.tipoEntidade = 5;
    SimVerificaEnvioPrefeitura(db(), p);
    EXPECT_EQ(textos().size(), 1);
}

TEST_F(SimVerificacoesTeste, ReceiptsWhoseSourcesDoNotAddUp)
{
    // Receipt T1 is covered by 60 + 40 = 100 and passes. T2 gets 60 + 39.99 = 99.99 and is
    // reported. T3 has no source rows and is left out rather than compared with zero.
    sql("INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REOTALAO) VALUES (1, 100, 'T1')");
    sql("INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REOTALAO) VALUES (2, 100, 'T2')");
    sql("INSERT INTO RECEITA_ORC (REOCOD, REOVALOR, REOTALAO) VALUES (3, 100, 'T3')");   // no sources
    // Each string is a complete value list, so it is put into the statement text instead of being
    // bound.
    for (const char *fonte : {"1, 1, 60", "2, 1, 40", "3, 2, 60", "4, 2, 39.99"})
        sql(QStringLiteral("INSERT INTO RECEITA_ORC_FONTE (ROFCOD, ROFRECEITA, ROFVALOR) VALUES (%1)").arg(QLatin1String(fonte)));
    SimVerificaTaloesReceita(db(), p, janela);
    EXPECT_EQ(descricoes(), QStringList{"Erro|Talões de receita|Fontes||Valor do talão difere do somatório da "
                                        "fontes|T2|T2|0"});
    achados.clear();
    // T2 is still one cent short; tipoGoverno 2 turns the check off.
    p.tipoGoverno = 2;
    SimVerificaTaloesReceita(db(), p, janela);
    EXPECT_TRUE(achados.empty());
}

TEST_F(SimVerificacoesTeste, CompetenceAndMunicipalityCodeMustBeGiven)
{
    // A competence is month plus year, and month 00 does not count as a month to generate,
    // although the budget tables use 002023 for the yearly submission.
    for (const char *competencia : {"", "002023"}) {
        p.competencia = QString::fromLatin1(competencia);
        EXPECT_PARA(SimVerificaCompetenciaInformada(p));
    }
    p.competencia = QStringLiteral("012023");
    SimVerificaCompetenciaInformada(p);
    // Two messages for three calls: the valid 012023 added none.
    EXPECT_EQ(textos(), (QStringList{"Escolha o Mês de Geração", "Escolha o Mês de Geração"}));

    // Separators are disregarded, so 9-0-1 passes just as 901 does.
    for (const char *codigo : {"901", "9-0-1"}) {
        p.codigoMunicipio = QString::fromLatin1(codigo);
        SimVerificaCodigoMunicipio(p, janela);
    }
    // Both a shorter and a longer code are refused: 90 has two digits and 9011 has four, against
    // the three of 901.
    for (const char *codigo : {"", "90", "9011"}) {
        p.codigoMunicipio = QString::fromLatin1(codigo);
        EXPECT_PARA(SimVerificaCodigoMunicipio(p, janela));
    }
    // Counts the one text because textos() still holds the two competence messages from above.
    EXPECT_EQ(textos().count("Código do Município Inválido"), 3);
    // The competence check takes no janela, so the three exits belong to the three refused
    // municipality codes.
    EXPECT_EQ(saidas, 3);
}

TEST_F(SimVerificacoesTeste, ExtraBudgetBalancesOfTheMonthsLastDay)
{
    // The two counters get different values to show which one the finding carries: 12 appears as
    // its line, not 5.
    p.contadorRegistros = 12;
    p.linhaSim = 5;
    // ISS is reported because its last two columns differ, C against D. INSS has C in both and
    // passes. IRRF differs too, but its row is dated the 30th and the month ends on the 31st. The
    // inserts name no columns, so they depend on the table's column order.
    sql("INSERT INTO SALDO_CONTAEXTRA_FINAL VALUES ('2023-03-31', '02', '01', 'ISS', 'C', 'D')");
    sql("INSERT INTO SALDO_CONTAEXTRA_FINAL VALUES ('2023-03-31', '02', '01', 'INSS', 'C', 'C')");
    sql("INSERT INTO SALDO_CONTAEXTRA_FINAL VALUES ('2023-03-30', '02', '01', 'IRRF', 'C', 'D')");
    SimVerificaSaldosContasExtra(db(), p, janela);
    EXPECT_EQ(descricoes(), QStringList{"Erro|Conta Extra|Contas Extras|Saldo Conta Extra|Conta Extra Com Saldo "
                                        "Negativo|02|01 - ISS -ISS|12"});
}

TEST_F(SimVerificacoesTeste, WorksUnderWayWithoutAStatusOfTheMonth)
{
    unidade("02", "01", 1);
    unidade("03", "01", 2);
    // A null fim becomes a typed null date, which is how a work without an end date is stored.
    auto obra = [&](int cod, const char *orgao, const char *inicio, const char *fim) {
        sql("INSERT INTO OBRAS (OBRCOD, OBRORGAO, OBRUNIDADE, OBRINICIO, OBRFINAL) VALUES (:C, :O, '01', :I, :F)",
            {{"C", cod}, {"O", orgao}, {"I", QDate::fromString(inicio, Qt::ISODate)},
             {"F", fim ? QVariant(QDate::fromString(fim, Qt::ISODate)) : QVariant(QMetaType(QMetaType::QDate))}});
    };
    obra(1, "02", "2023-01-10", "2023-06-30");   // under way, no status: finding
    obra(2, "02", "2022-11-01", "2024-02-01");   // under way, status of March
    obra(3, "02", "2023-04-01", "2023-06-30");   // not started
    obra(4, "02", "2022-01-01", "2023-02-28");   // ended
    obra(5, "02", "2023-01-01", nullptr);        // no end date
    obra(6, "03", "2023-01-10", "2023-06-30");   // another governo's unit
    // Starts and ends on 31 March and is still reported, so both limits include the last day of
    // the month. Its February status does not stand in for one of March.
    obra(7, "02", "2023-03-31", "2023-03-31");   // within the month, status of February only
    sql("INSERT INTO OBRASSTATUS (OSTCOD, OSTOBRA, OSTDATA) VALUES (1, 2, '2023-03-15')");
    sql("INSERT INTO OBRASSTATUS (OSTCOD, OSTOBRA, OSTDATA) VALUES (2, 7, '2023-02-15')");
    SimVerificaStatusObras(db(), p, janela);
    EXPECT_EQ(descricoes(), (QStringList{"Erro|Obras|Status da Obra|Obra|Obra não finalizada Sem Status Informado|1|1|0",
                                         "Erro|Obras|Status da Obra|Obra|Obra não finalizada Sem Status Informado|7|7|0"}));
}

// Tests the group rule by itself and then through the check that reads the submitted budget, with
// the same cases.
TEST_F(SimVerificacoesTeste, BudgetSubmissionSourceGroups)
{
    // The value is matched as a whole and not digit by digit: 12 is accepted while 21 is refused.
    const struct {
        const char *grupo;
        bool aceito;
    } casos[] = {{"1", true}, {"2", true}, {"12", true}, {"", false}, {"3", false}, {"21", false}};
    for (const auto &c : casos) {
        EXPECT_EQ(SimGrupoFonteValido(QString::fromLatin1(c.grupo)), c.aceito) << c.grupo;
        // Removes the rows of the previous case, since a refused group left behind would make the
        // next accepted one fail.
        sql("DELETE FROM SIM_EP2004");
        // The group under test sits in a row of governo 2 beside a valid row of governo 1, so a
        // single bad row is enough to stop, whichever of the two governos it belongs to.
        sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, EP_GRUPO_FONTE, GOVERNO) VALUES ('002023', '1', 1)");
        sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, EP_GRUPO_FONTE, GOVERNO) VALUES ('002023', :G, 2)",
            {{"G", QString::fromLatin1(c.grupo)}});
        // A fresh prompt for each case starts with no texts, so the expectations below see the
        // messages of this case alone.
        testing_support::ScriptedPrompt local;
        // With entity type 2 the accepted cases pass although no revenue rows were inserted.
        p.tipoEntidade = 2;
        if (c.aceito) {
            SimVerificaOrcamentoEnviado(db(), p, janela);
            EXPECT_TRUE(local.texts().isEmpty());
        } else {
            EXPECT_PARA(SimVerificaOrcamentoEnviado(db(), p, janela));
            EXPECT_EQ(local.texts(), QStringList{"Falta Informar Fonte de Recurso no Orçamento da despesa!"});
        }
    }
    // Before 2015 and for a consortium the groups are not tested.
    testing_support::ScriptedPrompt local;
    // The refused group 21 from the last case is still in the table, so silence here shows that
    // the group test was skipped. The year is put back to 2023 before the entity type changes, so
    // the second call depends on the type alone.
    p.exercicio = 2014;
    SimVerificaOrcamentoEnviado(db(), p, janela);
    p.exercicio = 2023;
    p.tipoEntidade = 5;
    SimVerificaOrcamentoEnviado(db(), p, janela);
    EXPECT_TRUE(local.texts().isEmpty());
}

TEST_F(SimVerificacoesTeste, BudgetSubmissionMissing)
{
    // A budget of the year before does not count: with 002022 as the sole row, the expenditure is
    // reported as not present.
    sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, EP_GRUPO_FONTE) VALUES ('002022', '1')");
    EXPECT_PARA(SimVerificaOrcamentoEnviado(db(), p, janela));
    sql("INSERT INTO SIM_EP2004 (EP_COMPETENCIA, EP_GRUPO_FONTE) VALUES ('002023', '12')");
    EXPECT_PARA(SimVerificaOrcamentoEnviado(db(), p, janela));   // the prefeitura also needs the revenue
    // Revenue rows now exist, but group 3 is not an accepted one, so the complaint moves from
    // missing data to the source group.
    sql("INSERT INTO SIM_RE201 (RE_COMPETENCIA, RE_GRUPO_FONTE) VALUES ('002023', '3')");
    EXPECT_PARA(SimVerificaOrcamentoEnviado(db(), p, janela));
    sql("UPDATE SIM_RE201 SET RE_GRUPO_FONTE = '2'");
    SimVerificaOrcamentoEnviado(db(), p, janela);
    EXPECT_EQ(textos(), (QStringList{"Sim do Orçamento da despesa não presente",
                                     "Sim do Orçamento da receita não presente",
                                     "Falta Informar Fonte de Recurso no Orçamento da RECEITA!"}));
    // Three calls stopped but saidas rose by two, so not every stop in this check is counted
    // there.
    EXPECT_EQ(saidas, 2);
}

TEST_F(SimVerificacoesTeste, ExtraBudgetAccountsAgainstTheChartOfAccounts)
{
    // The title has 140 characters and the finding shows 130, so this also covers the cut of long
    // titles.
    sql("INSERT INTO NBCASP_PCASP (CODIGO, TITULO, ESCRITURACAO, NATUREZASALDO) "
        "VALUES ('218810101', :T, 'S', 'C')",
        {{"T", QString(140, u'T')}});
    sql("INSERT INTO NBCASP_PCASP (CODIGO, TITULO, ESCRITURACAO, NATUREZASALDO) "
        "VALUES ('218800000', 'SINTETICA', 'N', 'C')");
    sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEONATUREZASALDO, CEOGOVERNO, CEOPCASP, CEOINATIVA) "
        "VALUES (1, 501, 'INSS', 'C', 1, '218810101', 0)");   // passes
    sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEONATUREZASALDO, CEOGOVERNO, CEOPCASP, CEOINATIVA) "
        "VALUES (2, 502, 'ISS', 'D', 1, '218810101', 0)");    // error
    // Has the same balance nature conflict as account 502, but CEOINATIVA is 1, which lowers the
    // finding from Erro to Aviso.
    sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEONATUREZASALDO, CEOGOVERNO, CEOPCASP, CEOINATIVA) "
        "VALUES (3, 503, 'IRRF', 'D', 1, '218810101', 1)");   // warning
    // The natures agree, C and C, so the sole complaint is that ESCRITURACAO is N and the account
    // takes no entries.
    sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEONATUREZASALDO, CEOGOVERNO, CEOPCASP, CEOINATIVA) "
        "VALUES (4, 504, 'SINT', 'C', 1, '218800000', 0)");   // no entries
    sql("INSERT INTO CONTAS_EXTRAORC (CEOCODIGOSEQ, CEOCOD, CEONOME, CEONATUREZASALDO, CEOGOVERNO, CEOPCASP, CEOINATIVA) "
        "VALUES (5, 505, 'OUTRO', 'D', 2, '218800000', 0)");  // another governo
    SimVerificaContasExtraPcasp(db(), p, janela);
    const QString natureza = QStringLiteral(
        "Contas Extra|Contas Extra|PCASP|Natureza do Saldo da Conta PCASP Vinculada à Conta Extra Diverge da "
        "Natureza do Saldo da Conta Extra|C-218810101-") + QString(130, u'T');
    // Both nature findings come before the one about entries, and the order is part of the
    // expectation.
    EXPECT_EQ(descricoes(), (QStringList{"Erro|" + natureza + "|D-502-ISS|0", "Aviso|" + natureza + "|D-503-IRRF|0",
                                         "Erro|Contas Extra|Contas Extra|PCASP|Conta não pode receber "
                                         "lançamento|218800000|504|0"}));
}

TEST_F(SimVerificacoesTeste, UnitsOfOneManagingUnitSentByDifferentGovernos)
{
    unidade("01", "01", QVariant());   // empty counts as 1
    unidade("01", "02", 1);
    unidade("02", "01", 3);
    // Unit 10 joins a unit with an empty carrier and one with carrier 1, which agree because empty
    // is read as 1. Unit 20 has a single member.
    gestora(10, "01", "01");
    gestora(10, "01", "02");
    gestora(20, "02", "01");
    SimVerificaUnidadesDaMesmaGestora(db(), p);
    EXPECT_TRUE(textos().isEmpty());   // not a first generation
    p.primeiraGeracao = true;
    SimVerificaUnidadesDaMesmaGestora(db(), p);
    EXPECT_TRUE(textos().isEmpty());
    // Managing unit 10 now mixes carriers 1 and 3, which is what the message reports.
    gestora(10, "02", "01");
    SimVerificaUnidadesDaMesmaGestora(db(), p);
    EXPECT_EQ(textos(), QStringList{"Unidades Orçamentárias com entrega de SIM Individual pertencente à mesma "
                                    "Unidade Gestora 10"});
}

TEST_F(SimVerificacoesTeste, UnitsSentWithThePrefeitura)
{
    p.primeiraGeracao = true;
    // This name is expected twice in the question, whereas the Fundo is expected once.
    unidade("01", "01", 1, "01", "Serviço Autônomo de Água e Esgoto");
    unidade("01", "02", 1, "02", "Câmara Municipal");        // câmara words count only for other types
    unidade("01", "03", 1, "07", "Fundo de Previdência");
    unidade("01", "04", 1, "01", "Secretaria de Obras");
    unidade("01", "05", 3, "01", "Fundação da Cultura");     // another governo
    // The answer has to be queued before the call that asks the question.
    prompt.answer(true);
    EXPECT_EQ(SimVerificaUnidadesComPrefeitura(db(), p), QStringLiteral("S"));
    ASSERT_EQ(prompt.entries().size(), 1u);
    // The question must default to No, so that accepting the default does not confirm the joint
    // submission.
    EXPECT_FALSE(prompt.entries()[0].defaultYes);
    EXPECT_EQ(textos()[0], QStringLiteral("  Serviço Autônomo de Água e Esgoto  Serviço Autônomo de Água e Esgoto"
                                          "  Fundo de Previdência  Estas Unidades Orçamentárias estão remetendo o "
                                          "SIM junto com a Prefeitura! Confirma o Envio de Todas Elas?"));
    // A refusal stops the generation instead of returning N.
    prompt.answer(false);
    EXPECT_PARA(SimVerificaUnidadesComPrefeitura(db(), p));

    // Outside a first generation the check returns N without asking, so the number of questions
    // stays at two.
    p.primeiraGeracao = false;
    EXPECT_EQ(SimVerificaUnidadesComPrefeitura(db(), p), QStringLiteral("N"));
    EXPECT_EQ(prompt.entries().size(), 2u);
}

TEST_F(SimVerificacoesTeste, JanuaryOpeningBalancePerBudgetUnit)
{
    p.competencia = QStringLiteral("012023");
    unidade("02", "01", 1);
    // An empty carrier counts as governo 1 here as well: this unit is tested and reported below.
    unidade("03", "01", QVariant());
    unidade("04", "01", 2);   // carried by another governo: not tested
    auto saldo = [&](const char *conta, const char *orgao, int lancamento, const char *valor) {
        sql("INSERT INTO NBCASP_PCASP_SALDOS VALUES (:C, :O, '01', :L, :V)",
            {{"C", conta}, {"O", orgao}, {"L", lancamento}, {"V", QVariant::fromValue(Currency::fromString(valor))}});
    };
    // Entry type 1 raises an asset and type 2 lowers it: 1500.00 - 200.00 = 1300.00. Liabilities
    // run the other way, so the type 2 entry of 1300.00 balances the unit.
    saldo("111110100", "02", 1, "1500.00");
    saldo("111110100", "02", 2, "200.00");
    saldo("211110100", "02", 2, "1300.00");   // asset 1300, liability 1300
    // Assets are 1000.00 and liabilities 1200.50 - 0.50 = 1200.00, which leaves a difference of
    // -200.00.
    saldo("111110100", "03", 1, "1000.00");
    saldo("211110100", "03", 2, "1200.50");
    saldo("211110100", "03", 1, "0.50");      // asset 1000, liability 1200
    saldo("111110100", "04", 1, "10.00");
    SimVerificaBalancoAbertura(db(), p, janela);
    EXPECT_EQ(descricoes(), QStringList{"Erro|Balanço de Abertura|Saldos Iniciais|Saldo|Balanço de Abertura não "
                                        "fechado para a Unidade Orçamentária - Ativo: 1.000,00 Passivo: 1.200,00|"
                                        "Diferença: -200,00|UO=0301|0"});

    achados.clear();
    // Switches the grouping from budget unit to managing unit. Unit 2 joins 03-01 and 04-01, so
    // the 10.00 left out above now counts: 1000.00 + 10.00 = 1010.00 against 1200.00 gives
    // -190.00. Managing unit 1 holds the balanced 02-01 and stays silent.
    p.saldoContaExtraPorUg = QStringLiteral("1");
    gestora(1, "02", "01");
    gestora(2, "03", "01");
    gestora(2, "04", "01");
    SimVerificaBalancoAbertura(db(), p, janela);
    EXPECT_EQ(descricoes(), QStringList{"Erro|Balanço de Abertura|Saldos Iniciais|Saldo|Balanço de Abertura não "
                                        "fechado para a Unidade Gestora - Ativo: 1.010,00 Passivo: 1.200,00|"
                                        "Diferença: -190,00|UG=2|0"});

    achados.clear();
    // The balances still do not close, so both silent calls come from the guards: first support
    // mode, then a competence other than January. modoSuporte is reset in between so that the
    // month is tested by itself.
    p.modoSuporte = 1;
    SimVerificaBalancoAbertura(db(), p, janela);
    p.modoSuporte = 0;
    p.competencia = QStringLiteral("022023");
    SimVerificaBalancoAbertura(db(), p, janela);
    EXPECT_TRUE(achados.empty());
}

TEST_F(SimVerificacoesTeste, ManagingUnit99GoesWithTheCamarasType)
{
    // A consistent start: the type 02 unit belongs to managing unit 99 and the type 01 unit to
    // another one.
    unidade("01", "01", 1, "01");
    unidade("09", "01", 2, "02");
    gestora(1, "01", "01");
    gestora(99, "09", "01");
    SimVerificaUnidadeGestora99(db());
    EXPECT_TRUE(textos().isEmpty());

    // Breaks the rule in both directions, with type 03 inside 99 and type 02 inside 5. The check
    // stops at the first breach, the one of unit 5, and the other shows up once that link is
    // deleted.
    unidade("01", "02", 1, "03");
    gestora(99, "01", "02");
    unidade("01", "03", 1, "02");
    gestora(5, "01", "03");
    EXPECT_PARA(SimVerificaUnidadeGestora99(db()));
    EXPECT_EQ(textos(), QStringList{"5-02 Unidade Gestora ou Tipo de Unidade Adminstrativa Inválidos! UG deverá "
                                    "ser=99 ou Tp ADM <>02 "});
    sql("DELETE FROM UND_ORC_UND_GES WHERE UOGUNIDADEGESTORA = 5");
    EXPECT_PARA(SimVerificaUnidadeGestora99(db()));
    EXPECT_EQ(textos().last(), QStringLiteral("99-03 Unidade Gestora Inválida! UG deverá ser<>99 ou Tp ADM =02"));
}

TEST_F(SimVerificacoesTeste, SignatoriesAndPayroll)
{
    // A signatory of governo 2 does not satisfy the check for governo 1.
    sql("INSERT INTO ASSINATURASIM (ASSCOD, ASSGOVERNO) VALUES (1, 2)");
    EXPECT_PARA(SimVerificaAssinaturas(db(), p, janela));
    EXPECT_EQ(saidas, 1);
    sql("INSERT INTO ASSINATURASIM (ASSCOD, ASSGOVERNO) VALUES (2, 1)");
    SimVerificaAssinaturas(db(), p, janela);

    sql("INSERT INTO SIM_FP958 (FP_COMPETENCIA, GOVERNO) VALUES ('032023', 2)");
    // Missing payroll data gives a message but does not stop the generation, unlike missing
    // signatories.
    SimVerificaFolhaImportada(db(), p);
    sql("INSERT INTO SIM_FP958 (FP_COMPETENCIA, GOVERNO) VALUES ('032023', 1)");
    SimVerificaFolhaImportada(db(), p);
    EXPECT_EQ(textos(), (QStringList{"Arquivo de Assinaturas para o SIM sem dados Informados para esta entidade",
                                     "Arquivos da Folha não Importados ainda!"}));
}

TEST_F(SimVerificacoesTeste, PreviousCompetenceMustHaveBeenGenerated)
{
    const QString parada = QStringLiteral("Não Gerado SIM da Competencia Anterior ! ");
    const QString pergunta = QStringLiteral("Não Gerado SIM da Competencia Anterior! Continua a Geração?");
    // February was generated, but by governo 2, so it does not count as the previous competence of
    // governo 1.
    sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, GOVERNO) VALUES ('022023', '103', 2)");
    // Entity types 1 and 2 are stopped outright with a plain message, while type 3 below is asked
    // whether to go on.
    for (int tipo : {1, 2}) {
        testing_support::ScriptedPrompt local;
        p.tipoEntidade = tipo;
        EXPECT_PARA(SimVerificaCompetenciaAnterior(db(), p, janela));
        EXPECT_EQ(local.texts(), QStringList{parada});
    }
    {
        testing_support::ScriptedPrompt local;
        p.tipoEntidade = 3;
        local.answer(true);
        SimVerificaCompetenciaAnterior(db(), p, janela);
        local.answer(false);
        EXPECT_PARA(SimVerificaCompetenciaAnterior(db(), p, janela));
        ASSERT_EQ(local.entries().size(), 2u);
        EXPECT_EQ(local.entries()[0].text, pergunta);
        EXPECT_FALSE(local.entries()[0].defaultYes);
    }
    // One exit each for types 1 and 2 and one for the refused question; the confirmed question
    // added none.
    EXPECT_EQ(saidas, 3);
    {
        // Three ways to pass without a word: entity type 5, a January competence, and a February
        // row of governo 1.
        testing_support::ScriptedPrompt local;
        p.tipoEntidade = 5;
        SimVerificaCompetenciaAnterior(db(), p, janela);
        p.tipoEntidade = 1;
        p.competencia = QStringLiteral("012023");
        SimVerificaCompetenciaAnterior(db(), p, janela);
        // Back to March, so that the February row is what lets the call through.
        p.competencia = QStringLiteral("032023");
        sql("INSERT INTO SIM_ARQUIVOS (MESANO, CODARQ, GOVERNO) VALUES ('022023', '103', 1)");
        SimVerificaCompetenciaAnterior(db(), p, janela);
        EXPECT_TRUE(local.texts().isEmpty());
    }
    EXPECT_EQ(etapas.first(), QStringLiteral("Testa se o Sim Competência anterior  ja gerada"));
}

TEST_F(SimVerificacoesTeste, BudgetUnitsOpenedInTheMonthWithoutAManagingUnit)
{
    // A is opened in March and has no managing unit, so it is reported. C was opened in February,
    // D is carried by governo 2, and E is linked to a managing unit below.
    unidade("02", "01", 1, "01", "A", QDate(2023, 3, 1));
    unidade("02", "02", 1, "01", "B", QDate(2022, 3, 1));   // opened in March of another year: counts
    unidade("02", "03", 1, "01", "C", QDate(2023, 2, 1));
    unidade("02", "04", 2, "01", "D", QDate(2023, 3, 1));
    unidade("02", "05", 1, "01", "E", QDate(2023, 3, 1));
    gestora(1, "02", "05");
    SimVerificaUnidadesSemGestora(db(), p, janela);
    // In this finding the sentence sits in campo and erro stays empty, hence the double separator
    // at the end.
    const QString texto = QStringLiteral("Erro|204-Unidade Orçamenária|Unidade Gestora|Unidade Orçamenária não "
                                         "vinculada a uma Unidade Gestora||");
    EXPECT_EQ(descricoes(), (QStringList{texto + "02-01||0", texto + "02-02||0"}));
}

TEST_F(SimVerificacoesTeste, BankAccounts)
{
    sql("INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1001', 'Recursos Ordinários')");
    auto contaBancaria = [&](int cod, const char *fonte, QVariant abertura, int governo = 1) {
        sql("INSERT INTO CONTA (CONCOD, CONNOMECLATURA, CONFONTERECURSO, CONDATAABERTURA, CONGOVERNO) "
            "VALUES (:C, :N, :F, :D, :G)",
            {{"C", cod}, {"N", QStringLiteral("CONTA %1").arg(cod)}, {"F", fonte}, {"D", abertura}, {"G", governo}});
    };
    const QVariant semData(QMetaType(QMetaType::QDate));
    // Account 1 is the clean case. Account 2 names a source that is not in FONTERECURSO, account 4
    // has no opening date, and account 5 was opened in 2024, after the year being generated.
    // Account 6 combines two of these faults but belongs to governo 2 and is not reported.
    contaBancaria(1, "1001", QDate(2020, 1, 2));
    contaBancaria(2, "9999", QDate(2020, 1, 2));
    contaBancaria(3, "", QDate(2020, 1, 2));
    contaBancaria(4, "1001", semData);
    contaBancaria(5, "1001", QDate(2024, 2, 5));
    contaBancaria(6, "9999", semData, 2);
    SimVerificaContasBancarias(db(), p, janela);
    // An unknown source is a warning, whereas a missing or late opening date is an error.
    EXPECT_EQ(descricoes(),
              (QStringList{"Aviso|106-Contas Bancárias|Fonte de Recursos|Contas Bancárias sem Fonte de Recursos "
                           "vinculada||9999|2-CONTA 2|0",
                           "Erro|Contas Bancárias|Contas Bancárias|data de Abertura|data de abertura da conta "
                           "inválida||4-CONTA 4|0",
                           "Erro|Contas Bancárias|Contas Bancárias|data de Abertura|data de abertura da conta "
                           "inválida|05/02/2024|5-CONTA 5|0"}));
    // The three tests run one after the other and announce themselves in this order, which also
    // sets the order of the findings above.
    EXPECT_EQ(etapas, (QStringList{"Testa se Contas Bancárias então vinculadas a uma  Fonte de Recursos",
                                   "Testa se Contas Bancárias data de abertura em branco",
                                   "Testa se Contas Bancárias data de abertura superior au exercicio"}));
}
