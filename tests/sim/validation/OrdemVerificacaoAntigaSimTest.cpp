// The two checkers of the window before 2023 on the one frame: their orders,
// conditions, counts and step bar.
#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/blocks/EscritoresSim.h"
#include "sim/core/SimGeracao.h"
#include "sim/validation/OrdemVerificacaoSim.h"

#include <algorithm>

namespace {

// Runs the 2010 and 2009 checkers over the rows that a test stages. Without grouping by government
// and with GovernoAtual 0, rows are checked whatever their GOVERNO: the tests stage 1, 2 and 5 and
// expect findings for them.
class OrdemAntigaTeste : public VerificacaoTeste {
protected:
    OrdemAntigaTeste()
    {
        // A checker goes through the document sections too, so their columns have to be there as
        // well as those of the other tables.
        testing_support::CompletaTabelasVerificacaoSim(db());
        testing_support::CompletaColunasDocumentosSim(db());
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.TipoGovernoSim = 0;
        // March, so the checks bound to January stay out unless a test changes the competence.
        ctx.Competencia = QStringLiteral("032021");
        ctx.Exercicio = 2021;
    }

    // The kinds reported as not built, in order.
    QStringList indisponiveis()
    {
        QStringList r;
        for (const QString &a : achados()) {
            // Field 4, counted from 0, holds the error text. Its fixed ends are 12 and 13
            // characters long: 'Verificação 608 OR indisponível' has 31, and mid(12, 6) leaves
            // '608 OR'.
            const QString erro = a.section(u'|', 4, 4);
            if (erro.startsWith(QStringLiteral("Verificação ")) && erro.endsWith(QStringLiteral(" indisponível")))
                r << erro.mid(12, erro.size() - 12 - 13);
        }
        return r;
    }
};

QStringList nomes(const std::vector<SecaoOrdemVerificacaoSim> &ordem)
{
    QStringList r;
    for (const SecaoOrdemVerificacaoSim &s : ordem)
        r << s.nome;
    return r;
}

// The cross totals and the position counts are entries of the order without being numbered
// sections, so they are left out; of the 2010 order 61 captions remain.
QStringList titulosDa(const std::vector<SecaoOrdemVerificacaoSim> &ordem)
{
    QStringList r;
    for (const SecaoOrdemVerificacaoSim &s : ordem)
        if (s.nome != QLatin1String("Totais Cruzados") && s.nome != QLatin1String("951 AP por cargo"))
            r << s.titulo;
    return r;
}

// Captions are compared letter by letter and by position, so a change of spelling or order in the
// checker has to be made here too. 'Unidades Orçamentárias' stands twice, once for the units of
// all competences and once for the month's.
const QStringList Titulos2010 = {
    "", "folhas de pagamento", "Agentes da folhas de pagamento", "Gestores", "MEDIÇÕES DE OBRAS", "STATUS DA OBRA",
    "Órgãos", "Unidades Orçamentárias", "Unidades Orçamentárias", "Contas Bancárias", "Contas Extra",
    "Unidades Gestoras", "Ordenadores", "Orçamento da Receita", "Orçamento da Despesa Elementos",
    "Orçamento da Despesa Projetos e Atividades", "Elementos da Despesa Projetos e Atividades",
    "Programas de Governo", "Balancete da Receita Orçamentária", "Balancete da Despesa Orçamentária",
    "Talões de Receita Orçamentária", "Estornos e Transferências", "Balancete de Receita Extra",
    "Balancete da Despesa Extra", "Anualçao Talões de Receita Orçamentária", "Talões de Receita Extra",
    "Anulação de Talões de Receita Extra", "pagamento de Folhas", "Agentes Públicos", "Notas de Empenho",
    "Notas de Anulação de Empenhos", "Recurso para Empenhos", "Notas de pagamento", "Dedução de Notas de pagamento",
    "Estorno de Notas de pagamento", "Estorno de Liquidações", "Abertura de Créditos",
    "Fontes para Abertura de Créditos", "Licitações", "Publicação de Editais de Licitações",
    "Comissão de Licitações", "Membros da Comissão de Licitações", "Licitantes", "Intens das Licitações",
    "Dotações de Licitações", "Contratos", "Contratados", "Assinaturas", "Liquidações", "Notas Fiscais",
    "Ítens das Notas Fiscais", "Cheques de Notas de Pagamento", "Notas de Pagamento Extra", "Convênio Firmados",
    "Transferencias", "Diárias", "Obras e Serviços de Engenharia", "Bens Incorporados",
    "Bens por unidades orçamrntárias", "Baixa de Bens Incorporados", "Bens Por Notas de Empenhos"};

}

TEST_F(OrdemAntigaTeste, The2010OrderHoldsTheTotalsAndSixtyOneSectionsInOrder)
{
    const std::vector<SecaoOrdemVerificacaoSim> ordem = OrdemVerificacao2010();
    ASSERT_FALSE(ordem.empty());
    EXPECT_EQ(ordem.front().nome, QStringLiteral("Totais Cruzados"));
    EXPECT_EQ(titulosDa(ordem), Titulos2010);
    EXPECT_EQ(titulosDa(ordem).size(), 61);
    // The position counts stand just before the public agents.
    const QStringList n = nomes(ordem);
    // Were both names missing, the two sides would be 0 and -1, so the comparison also proves that
    // they are present.
    EXPECT_EQ(n.indexOf(QStringLiteral("951 AP por cargo")) + 1, n.indexOf(QStringLiteral("951 AP")));
}

// Compares the two orders by name in both directions: what the 2009 order lacks, and that it adds
// nothing of its own.
TEST_F(OrdemAntigaTeste, The2009OrderLacksTheSectionsOfThe2010CheckerAlone)
{
    const QStringList de2010 = nomes(OrdemVerificacao2010());
    const QStringList de2009 = nomes(OrdemVerificacao2009());
    // Collected in the order of the 2010 list, so the expected names must stand in that order too.
    QStringList faltam;
    for (const QString &nome : de2010)
        if (!de2009.contains(nome))
            faltam << nome;
    // Sections 1, 3, 5, 6, 8, 22, 45 and 55.
    EXPECT_EQ(faltam, (QStringList{"969 ME", "959 AF", "902 MO", "903 SO", "104 UO de todas as competências",
                                   "607 EF", "507 DL", "807 TF"}));
    for (const QString &nome : de2009)
        EXPECT_TRUE(de2010.contains(nome)) << nome.toStdString();
    // The 2009 checker's caption of the contracted parties.
    const std::vector<SecaoOrdemVerificacaoSim> ordem = OrdemVerificacao2009();
    // The iterator points into ordem, a named local; into a temporary it would dangle before the
    // caption is read.
    const auto ct = std::find_if(ordem.begin(), ordem.end(), [](const auto &s) { return s.nome == "513 CT"; });
    ASSERT_NE(ct, ordem.end());
    EXPECT_EQ(ct->titulo, QStringLiteral("Contratsdos"));
    // No section of the 2009 checker has a condition (the counts keep theirs).
    for (const SecaoOrdemVerificacaoSim &s : ordem) {
        // An empty roda means that the section runs without a condition. The position counts
        // depend on month and entity type, so they are passed over here.
        if (s.nome != QLatin1String("951 AP por cargo")) {
            EXPECT_FALSE(s.roda) << s.nome.toStdString();
        }
    }
}

// Which of the conditioned sections each checker runs: a section ran when it
// logged its unavailable finding or a finding of the row staged for it.
TEST_F(OrdemAntigaTeste, SectionConditionsOfThe2010Checker)
{
    // rodam lists what must have run and pulam what must not; a kind in neither list is left open
    // for that competence.
    struct Caso {
        const char *competencia;
        int exercicio;
        QStringList rodam;
        QStringList pulam;
    };
    // A unit of an earlier competence that no managing unit holds: the
    // January pass warns of it before the month's units are checked.
    sql("INSERT INTO SIM_UO104 (UO_COMPETENCIA, UO_CODIGO_ORGAO, UO_CODIGO_UNIDADE, UO_NOME) "
        "VALUES ('122009', '02', '01', 'Secretaria de Obras')");
    // Start of the January pass's warning. It is no section name, but it goes into the same lists
    // so that one comparison serves both.
    const QString janeiro = QStringLiteral("Aviso|000-Unidades Orçamen");
    // A resource row of an unknown type in every competence: the resources ran
    // when it is reported.
    for (const char *competencia : {"032014", "032015", "012016", "012010"})
        sql("INSERT INTO SIM_OR608 (OR_COMPETENCIA, GOVERNO, OR_EMPENHO, OR_DATA_EMPENHO, OR_TIPO, OR_SEQ) "
            "VALUES (:C, 1, '0001', 20100101, 'X', 1)",
            {{"C", QString::fromLatin1(competencia)}});
    // So are a measurement, a status report, an agreement and a transfer,
    // each reported under its own label.
    for (const char *competencia : {"032014", "032015", "012016", "012010"}) {
        const QString c = QString::fromLatin1(competencia);
        sql("INSERT INTO SIM_MO902 (MO_COMPETENCIA, GOVERNO, MO_NUMERO, MO_DATA_INICIO) VALUES (:C, 1, 'X', 20200101)",
            {{"C", c}});
        // The start date is 1 January of the competence's own year: '032014' gives 20140101.
        sql("INSERT INTO SIM_SO903 (SO_COMPETENCIA, GOVERNO, SO_NUMERO, SO_DATA_INICIO) VALUES (:C, 1, 'X', :D)",
            {{"C", c}, {"D", (c.right(4) + QStringLiteral("0101")).toInt()}});
        sql("INSERT INTO SIM_CF802 (CF_COMPETENCIA, GOVERNO) VALUES (:C, 1)", {{"C", c}});
        sql("INSERT INTO SIM_ME969 (ME_COMPETENCIA, GOVERNO, ME_EMAIL) VALUES (:C, 1, 'x')", {{"C", c}});
        sql("INSERT INTO SIM_TF807 (TF_COMPETENCIA, GOVERNO) VALUES (:C, 1)", {{"C", c}});
    }
    // Adds the kinds recognised by their findings: 608 by the text of the error, the others by the
    // label in field 1. Kind 802 is looked for under two labels, and contains() keeps a labelled
    // kind from being listed twice.
    const auto recursos = [this](QStringList &feitas) {
        const std::vector<std::pair<QString, QString>> rotulos = {
            {QStringLiteral("902 MEDIÇÕES OBRAS"), QStringLiteral("902 MO")},
            {QStringLiteral("903 STATUS OBRA"), QStringLiteral("903 SO")},
            {QStringLiteral("802-Convênio Firmado"), QStringLiteral("802 CF")},
            {QStringLiteral("Convênio Firmados"), QStringLiteral("802 CF")},
            {QStringLiteral("807-Transferencias"), QStringLiteral("807 TF")},
            {QStringLiteral("969 - M.Conselho"), QStringLiteral("969 ME")}};
        for (const QString &a : achados()) {
            if (a.contains(QStringLiteral("|Tipo de recurso fora da faixa de abrangência|")))
                feitas << QStringLiteral("608 OR");
            for (const auto &[tabela, nome] : rotulos)
                if (a.section(u'|', 1, 1) == tabela && !feitas.contains(nome))
                    feitas << nome;
        }
    };
    // The exercise decides on 969, 608 and 802: 2014 skips all three, 2015 runs the first two, and
    // 2010 runs 802 but not the others. The month decides on the January pass, present for 012016
    // and 012010 and absent for the two March competences.
    const std::vector<Caso> casos = {
        {"032014", 2014, {"807 TF"}, {"969 ME", "902 MO", "903 SO", "608 OR", "802 CF", janeiro}},
        {"032015", 2015, {"969 ME", "902 MO", "903 SO", "608 OR", "807 TF"}, {"802 CF", janeiro}},
        {"012016", 2016, {janeiro, "969 ME"}, {"802 CF"}},
        {"012010", 2010, {"802 CF", janeiro}, {"807 TF", "608 OR", "969 ME"}},
    };
    for (const Caso &c : casos) {
        // Findings of the case before would make a skipped section look as if it had run.
        esvaziaAchados();
        ctx.Competencia = QString::fromLatin1(c.competencia);
        ctx.Exercicio = c.exercicio;
        ChecaSimAntigo2010(ctx, db());
        QStringList feitas = indisponiveis();
        for (const QString &a : achados())
            if (a.startsWith(janeiro))
                feitas << janeiro;
        recursos(feitas);
        for (const QString &n : c.rodam)
            EXPECT_TRUE(feitas.contains(n)) << n.toStdString() << " " << c.competencia;
        for (const QString &n : c.pulam)
            EXPECT_FALSE(feitas.contains(n)) << n.toStdString() << " " << c.competencia;
    }
    // The 2009 checker runs 608 and 802 whatever the exercise.
    esvaziaAchados();
    // 2014 is an exercise in which the 2010 checker skips both kinds.
    ctx.Competencia = QStringLiteral("032014");
    ctx.Exercicio = 2014;
    ChecaSimAntigo2009(ctx, db());
    QStringList de2009 = indisponiveis();
    recursos(de2009);
    EXPECT_TRUE(de2009.contains(QStringLiteral("608 OR")));
    EXPECT_TRUE(de2009.contains(QStringLiteral("802 CF")));
}

// Walks a whole check without staged rows to pin the caption, the final counts and the course of
// the step bar.
TEST_F(OrdemAntigaTeste, AnEmptyCompetenceEndsFiftySevenOfFiftySevenWithTheBarFull)
{
    ctx.Competencia = QStringLiteral("032015");
    ctx.Exercicio = 2015;
    ChecaSimAntigo2010(ctx, db());
    EXPECT_EQ(legenda, QStringLiteral("Verificando Arquivos do SIM competência 03/2015"));
    EXPECT_EQ(label4, QStringLiteral("57/57"));
    ASSERT_FALSE(barra2.empty());
    EXPECT_EQ(barra2.back(), 100);
    EXPECT_EQ(ctx.PassoSim, 57);
    // Every row has its checks: none logs an unavailable "Erro".
    const QStringList feitas = indisponiveis();
    EXPECT_TRUE(feitas.isEmpty()) << feitas.join(u',').toStdString();
    for (const char *nome : {"969 ME", "958 FP", "959 AF", "613 PF", "Totais Cruzados", "101 GE", "103 OR", "104 UO", "106 CB", "107 CX", "108 UG", "109 OD",
                             "201 RE", "202 DE", "203 PA", "2004 EP", "205 PG", "301 BR", "302 BD", "303 RX",
                             "304 DX", "951 AP por cargo", "951 AP", "601 NE", "606 AE", "608 OR", "604 NP",
                             "609 DP", "611 EG", "610 EL", "607 EF", "614 XD", "612 LQ", "602 NF", "603 IF", "605 CP",
                             "401 TR", "402 AT", "403 TX", "404 AX", "701 CA", "702 FA", "501 LI", "502 PE", "503 CL",
                             "504 MC", "505 LT", "506 TL", "507 DL", "511 CO", "513 CT", "999 RC", "802 CF",
                             "807 TF", "805 DA", "901 OS", "902 MO", "903 SO", "980 BP", "981 BO", "982 RB",
                             "983 BN"})
        EXPECT_FALSE(feitas.contains(QString::fromLatin1(nome))) << nome;
    // Whatever an empty competence yields must be an error, not a warning.
    for (const QString &a : achados())
        EXPECT_TRUE(a.startsWith(QStringLiteral("Erro|"))) << a.toStdString();
    // Section 1 sets the step counter to 100 when it opens, and the bar is
    // full from the end of section 2 on; the managers' section zeroes it as
    // it opens, the next step fills it again.
    // (The window's bar shows a value beyond its range as full.)
    ASSERT_GE(barra1.size(), 9u);
    EXPECT_EQ(barra1[0], 0);                  // start
    // Whole-number division by 59: the six values are 1, 3, 5, 6, 8 and 10.
    for (int k = 1; k <= 6; ++k)              // the six steps of the cross totals
        EXPECT_EQ(barra1[std::size_t(k)], k * 100 / 59);
    EXPECT_EQ(barra1[7], 0);                  // section 1 opens
    // 10100 / 59 gives 171, well beyond 100.
    EXPECT_EQ(barra1[8], 101 * 100 / 59);     // section 2 ends
    // The search starts after the known zeros at 0 and 7. It must find one, with a value after it,
    // before zero + 1 may be read.
    const auto zero = std::find(barra1.begin() + 9, barra1.end(), 0);
    ASSERT_NE(zero, barra1.end());
    ASSERT_NE(zero + 1, barra1.end());
    EXPECT_GE(*(zero + 1), 100);
    // From the end of section 2 on, the bar falls to 0 a single time and otherwise stays at 100 or
    // more.
    EXPECT_EQ(std::count(barra1.begin() + 8, barra1.end(), 0), 1);
    for (auto it = barra1.begin() + 8; it != barra1.end(); ++it)
        EXPECT_TRUE(*it == 0 || *it >= 100) << *it;
}

// No condition keeps the budget kinds from a March competence of a chamber,
// in either checker; each names its kind in its own way.
TEST_F(OrdemAntigaTeste, TheBudgetKindsRunInEveryMonthForEveryEntity)
{
    // Type 2 is the chamber; the competence stays at the fixture's March.
    ctx.TipoEntidadeSim = 2;
    sql("INSERT INTO SIM_PG205 (PG_COMPETENCIA, GOVERNO, PG_CODIGO, PG_NOME) VALUES ('032021', 2, '0001', 'SAUDE')");
    // The part of the finding that both checkers share, from the third field on. What differs is
    // the label before it, '205-Programas de Gov' against 'Programas de Governo'.
    const QString fim = QStringLiteral("|Programas de Governo|Nome do programa do Programa|Tamanho do Campo diferente "
                                       "do especificado pelo manual do SIM|SAUDE|0001 - SAUDE|0");
    ChecaSimAntigo2010(ctx, db());
    EXPECT_TRUE(achados().contains("Erro|205-Programas de Gov" + fim));
    // Emptied so that the second expectation rests on the 2009 run alone.
    esvaziaAchados();
    ChecaSimAntigo2009(ctx, db());
    EXPECT_TRUE(achados().contains("Erro|Programas de Governo" + fim));
}

// The position counts run in January for the prefeitura and the chamber
// alone, before the agents' rows, their findings on LINHA 0.
TEST_F(OrdemAntigaTeste, PositionCountsInJanuaryByEntityType)
{
    ctx.Competencia = QStringLiteral("012021");
    // Picks the findings of the position counts by field 3, because other sections may report on
    // the same run.
    const auto contagens = [this] {
        QStringList r;
        for (const QString &a : achados())
            if (a.section(u'|', 3, 3) == QLatin1String("Tipo de Cargo")
                || a.section(u'|', 3, 3) == QLatin1String("Total de Vereadores"))
                r << a;
        return r;
    };
    const QString a = QStringLiteral("|951-Agentes Públicos|Agentes Públicos|Tipo de Cargo|");
    struct Caso {
        int tipoEntidade;
        const char *competencia;
        QStringList esperados;
    };
    // The prefeitura misses type 00, an error, and type 01, a warning; the chamber misses its
    // president and has 0 councillors. Type 3 and the February case expect an empty list, so a
    // count finding there fails the test.
    const std::vector<Caso> casos = {
        {1, "012021",
         {"Erro" + a + "Nenhum cargo tipo \"00\" (Prefeito) Encontrado|||0",
          "Aviso" + a + "Nenhum cargo tipo \"01\" (Vice Prefeito) Encontrado|||0"}},
        {2, "012021",
         {"Erro" + a + "Nenhum cargo \"02\" Presidente de Câmara Encontrado|||0",
          "Erro|951-Agentes Públicos|Agentes Públicos|Total de Vereadores|Total de vereadores (0) menor do que "
          "quantidade mínima|||0"}},
        {3, "012021", {}},
        {1, "022021", {}},
    };
    for (const Caso &c : casos) {
        esvaziaAchados();
        ctx.TipoEntidadeSim = c.tipoEntidade;
        ctx.Competencia = QString::fromLatin1(c.competencia);
        ChecaSimAntigo2010(ctx, db());
        // Comparing whole lists also fixes the order of the findings and rules out extra ones.
        EXPECT_EQ(contagens(), c.esperados) << c.tipoEntidade << " " << c.competencia;
    }
}

// The list of findings grows with either checker, the counter does so with the 2009 one. With n
// findings per run the list reaches 2n after two runs, while QuantidadeErrosSim ends at n for the
// 2010 checker and at 2n for the 2009 one.
TEST_F(OrdemAntigaTeste, The2010CheckerRestartsTheCountsThe2009OneKeepsThem)
{
    ChecaSimAntigo2010(ctx, db());
    const int umaVez = int(achados().size());
    // With no finding at all the comparisons below would hold trivially, 0 against 0.
    ASSERT_GT(umaVez, 0);
    EXPECT_EQ(ctx.QuantidadeErrosSim, umaVez);
    ChecaSimAntigo2010(ctx, db());
    EXPECT_EQ(int(achados().size()), 2 * umaVez);
    EXPECT_EQ(ctx.QuantidadeErrosSim, umaVez);

    esvaziaAchados();
    // Set by hand, because the 2009 checker goes on from the value it finds.
    ctx.QuantidadeErrosSim = 0;
    edit5.clear();
    ChecaSimAntigo2009(ctx, db());
    const int de2009 = int(achados().size());
    ChecaSimAntigo2009(ctx, db());
    EXPECT_EQ(int(achados().size()), 2 * de2009);
    EXPECT_EQ(ctx.QuantidadeErrosSim, 2 * de2009);
}

TEST_F(OrdemAntigaTeste, TheRegistryGivesEachWindowItsCheckers)
{
    // Both checkers are looked up for the same window under two service names. A pair that is not
    // registered yields nullptr, as the third lookup, for the other window, expects.
    const EscritorSim *de2010 = EscritoresSim().procura(ServicoVerificadorSim, JanelaSimAntiga);
    const EscritorSim *de2009 = EscritoresSim().procura(ServicoVerificador2009Sim, JanelaSimAntiga);
    ASSERT_NE(de2010, nullptr);
    ASSERT_NE(de2009, nullptr);
    EXPECT_EQ(EscritoresSim().procura(ServicoVerificador2009Sim, JanelaSimPorGoverno), nullptr);
    // The older window's context runs the 2010 order: the council members
    // of the whole entity, under its label.
    sql("INSERT INTO SIM_ME969 (ME_COMPETENCIA, GOVERNO, ME_EMAIL) VALUES ('032021', 5, 'x')");
    (*de2010)(ctx, db());
    // Becomes true on a finding with the label of the 2010 order. The staged row has GOVERNO 5
    // while the context is at 0, so it also shows that the whole entity is checked.
    bool conselho = false;
    for (const QString &a : achados())
        conselho = conselho || a.startsWith(QStringLiteral("Erro|969 - M.Conselho|Conselho|E-mail|"));
    EXPECT_TRUE(conselho);
    EXPECT_TRUE(indisponiveis().isEmpty());
}
