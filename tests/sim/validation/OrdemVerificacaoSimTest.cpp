#include "DocumentosVerificacaoSimFixtureTest.h"

#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimGeracao.h"
#include "sim/validation/OrdemVerificacaoSim.h"

#include <set>

namespace {

class OrdemTeste : public VerificacaoTeste {
protected:
    OrdemTeste()
    {
        testing_support::CompletaTabelasVerificacaoSim(db());
        testing_support::CompletaColunasDocumentosSim(db());
    }

    // The names of the sections reported as not built, in order.
    QStringList indisponiveis()
    {
        QStringList r;
        for (const QString &a : achados()) {
            const QString erro = a.section(u'|', 4, 4);
            if (erro.startsWith(QStringLiteral("Verificação ")) && erro.endsWith(QStringLiteral(" indisponível")))
                r << erro.mid(12, erro.size() - 12 - 13);
        }
        return r;
    }
};

const QString Inicio = QStringLiteral("Verificando Arquivos do SIM competência 03/2024");

}

TEST_F(OrdemTeste, AllSectionsInOrderWithTheirTitles)
{
    QStringList titulos;
    for (const SecaoOrdemVerificacaoSim &s : OrdemVerificacaoSiafic())
        titulos << s.titulo;
    EXPECT_EQ(titulos,
              (QStringList{"", "", "folhas de pagamento", "Agentes da folhas de pagamento", "Gestores",
                           "MEDIÇÕES DE OBRAS", "STATUS DA OBRA", "Órgãos", "Unidades Orçamentárias",
                           "Unidades Orçamentárias", "Contas Bancárias", "Contas Extra", "Unidades Gestoras",
                           "Ordenadores", "Orçamento da Receita", "Orçamento da Despesa Elementos",
                           "Orçamento da Despesa Projetos e Atividades", "Elementos da Despesa Projetos e Atividades",
                           "Programas de Governo", "Balancete da Receita Orçamentária",
                           "Balancete da Despesa Orçamentária", "Talões de Receita Orçamentária",
                           "Estornos e Transferências", "Balancete de Receita Extra", "Balancete da Despesa Extra",
                           "Anualçao Talões de Receita Orçamentária", "Talões de Receita Extra",
                           "Anulação de Talões de Receita Extra", "pagamento de Folhas", "", "Agentes Públicos",
                           "Notas de Empenho", "Notas de Anulação de Empenhos", "Recurso para Empenhos",
                           "Notas de pagamento", "Dedução de Notas de pagamento", "Estorno de Notas de pagamento",
                           "Estorno de Liquidações", "Abertura de Créditos", "Fontes para Abertura de Créditos",
                           "Licitações", "Publicação de Editais de Licitações", "Comissão de Licitações",
                           "Membros da Comissão de Licitações", "Licitantes", "Intens das Licitações",
                           "Dotações de Licitações", "Contratos", "Contratados", "Assinaturas", "Liquidações",
                           "Notas Fiscais", "Ítens das Notas Fiscais", "Cheques de Notas de Pagamento",
                           "Notas de Pagamento Extra", "Transferencias", "Diárias", "Obras e Serviços de Engenharia",
                           "Bens Incorporados", "Bens por unidades orçamrntárias", "Baixa de Bens Incorporados",
                           "Bens Por Notas de Empenhos"}));
}

TEST_F(OrdemTeste, ARunOverAnEmptyCompetence)
{
    ctx.QuantidadeErrosSim = 7;
    ChecaSimSiafic(ctx, db());
    EXPECT_EQ(legenda, Inicio);
    ASSERT_FALSE(titulos.isEmpty());
    EXPECT_EQ(titulos.front(), Inicio);
    EXPECT_EQ(titulos.mid(1, 3), (QStringList{"folhas de pagamento", "Agentes da folhas de pagamento", "Gestores"}));
    EXPECT_TRUE(titulos.contains(QStringLiteral("Orçamento da Receita")));
    EXPECT_FALSE(titulos.contains(QStringLiteral("Programas de Governo")));
    EXPECT_EQ(titulos.back(), QStringLiteral("Bens Por Notas de Empenhos"));

    // Every section is built: none is reported unavailable, and the only
    // finding is that of a competence without a payroll sheet.
    EXPECT_EQ(indisponiveis(), QStringList());
    const QStringList todos = achados();
    ASSERT_EQ(todos.size(), 1) << todos.join(u'\n').toStdString();
    EXPECT_TRUE(todos.front().startsWith(QStringLiteral("Erro|958-")));
    EXPECT_EQ(todos.front().section(u'|', 4, 4), QStringLiteral("Valor não pode ser Zero"));
    EXPECT_EQ(ctx.QuantidadeErrosSim, 1);
    EXPECT_EQ(ctx.QuantidadeAvisosSim, 0);

    // Six steps of the cross totals, one per other section that ran but the
    // council members and the first pass of the budget units, one for the five
    // budget sections skipped, one for the office counts not made, one at the
    // end: ProgressBar1 by 59.
    std::vector<int> esperada{0};
    for (int passo = 1; passo <= 6 + 1 + 10 + 1 + 43 + 1; ++passo)
        esperada.push_back(passo * 100 / 59);
    EXPECT_EQ(barra1, esperada);
    EXPECT_EQ(label4, QStringLiteral("57/57"));
    ASSERT_FALSE(barra2.empty());
    EXPECT_EQ(barra2.back(), 100);
    EXPECT_EQ(ctx.PassoSim, 57);
    EXPECT_EQ(edit5, QStringLiteral("8"));
}

TEST_F(OrdemTeste, SectionConditions)
{
    // A faulty row of every kind whose section runs under a condition, in each
    // competence the cases use: a section ran when its kind has a finding.
    for (const char *competencia : {"032024", "012024", "032014"}) {
        const platform::Params c = {{"COMP", QString::fromLatin1(competencia)}};
        for (int governo : {1, 2, 3})
            sql("INSERT INTO SIM_ME969 (ME_COMPETENCIA, GOVERNO, ME_EMAIL) VALUES (:COMP, :GOV, 'x')",
                {{"COMP", QString::fromLatin1(competencia)}, {"GOV", governo}});
        sql("INSERT INTO SIM_OR103 (OR_COMPETENCIA, OR_TIPO_DOCUMENTO) VALUES (:COMP, '1')", c);
        sql("INSERT INTO SIM_UO104 (UO_COMPETENCIA, UO_TIPO_DOCUMENTO) VALUES (:COMP, '1')", c);
        sql("INSERT INTO SIM_RE201 (RE_COMPETENCIA) VALUES (:COMP)", c);
        sql("INSERT INTO SIM_PG205 (PG_COMPETENCIA) VALUES (:COMP)", c);
        sql("INSERT INTO SIM_CA701 (CA_COMPETENCIA) VALUES (:COMP)", c);
        sql("INSERT INTO SIM_FA702 (FA_COMPETENCIA) VALUES (:COMP)", c);
        sql("INSERT INTO SIM_OR608 (OR_COMPETENCIA, GOVERNO) VALUES (:COMP, 1)", c);
    }
    struct Caso {
        int tipoGoverno;
        const char *competencia;
        int exercicio;
        std::set<QString> presentes;
        std::set<QString> ausentes;
    };
    // TABELA of the findings of each conditional section (as stored, cut to 20).
    const QString me = "969 - M.Conselho", orgaos = "103-Órgãos", semGestora = "000-Unidades Orçamen",
                  unidades = "104-Unidade", re = "201-Orçamento Receit", pg = "205-Programas de Gov",
                  cargos = "951-Agentes Públicos", ca = "701-Cred Adicionais", fa = "702-Fontes Cred",
                  origem = "608-Origem de Recurs";
    const std::vector<Caso> casos = {
        {1, "032024", 2024, {me, orgaos, semGestora, unidades, ca, fa, origem}, {re, pg, cargos}},
        {2, "032024", 2024, {me}, {orgaos, semGestora, unidades, ca, fa, re, pg, cargos}},
        {1, "012024", 2024, {re, pg, cargos, ca}, {}},
        {2, "012024", 2024, {cargos}, {re, pg, ca, orgaos}},
        {3, "012024", 2024, {me}, {cargos, re, orgaos}},
        {1, "032014", 2014, {orgaos}, {me, origem}},
    };
    for (const Caso &c : casos) {
        esvaziaAchados();
        titulos.clear();
        ctx.TipoGovernoSim = c.tipoGoverno;
        ctx.Competencia = QString::fromLatin1(c.competencia);
        ctx.Exercicio = c.exercicio;
        ChecaSimSiafic(ctx, db());
        std::set<QString> tabelas;
        for (const QString &a : achados())
            tabelas.insert(a.section(u'|', 1, 1));
        for (const QString &n : c.presentes)
            EXPECT_TRUE(tabelas.count(n)) << n.toStdString() << " " << c.tipoGoverno << " " << c.competencia;
        for (const QString &n : c.ausentes)
            EXPECT_FALSE(tabelas.count(n)) << n.toStdString() << " " << c.tipoGoverno << " " << c.competencia;
        // The titles of the budget entry and of the credits show whether their sections run or not.
        EXPECT_TRUE(titulos.contains(QStringLiteral("Orçamento da Receita")));
        EXPECT_TRUE(titulos.contains(QStringLiteral("Abertura de Créditos")));
    }
}

TEST_F(OrdemTeste, TheRunsServiceChecksEveryRowAndCountsItsChecks)
{
    const EscritorSim *verificador = EscritoresSim().procura(ServicoVerificadorSim);
    ASSERT_NE(verificador, nullptr);
    sql("INSERT INTO SIM_BR301 (BR_COMPETENCIA, GOVERNO) VALUES ('032024', 1)");
    sql("INSERT INTO SIM_BD302 (BD_COMPETENCIA, GOVERNO, BD_TIPO_BALANCETE) VALUES ('032024', 1, 'C')");
    // The extra balances' account must be a staged account (of no competence here).
    sql("INSERT INTO SIM_CX107 (CX_CODIGO) VALUES ('')");
    sql("INSERT INTO SIM_RX303 (RX_COMPETENCIA, GOVERNO) VALUES ('032024', 1)");
    sql("INSERT INTO SIM_DX304 (DX_COMPETENCIA, GOVERNO) VALUES ('032024', 1)");
    (*verificador)(ctx, db());
    // Eight cross totals, eight checks of the revenue balance, five of the
    // expense balance and nine of each extra balance.
    EXPECT_EQ(ctx.ItensVerificadosSim, 8 + 8 + 5 + 9 + 9);
    EXPECT_EQ(edit5, QStringLiteral("39"));
    int doBalancete = 0;
    for (const QString &a : achados())
        if (a.section(u'|', 1, 1).startsWith(QStringLiteral("30")))
            ++doBalancete;
    // An empty BR row fails all eight; the BD row only its look-up; each
    // empty extra row eight (of the first-digit tests only the prefeitura's
    // applies).
    EXPECT_EQ(doBalancete, 8 + 1 + 8 + 8);
}

// The run over a database built by the schema scripts alone: every column a
// built section reads is defined there.
// (The payment kinds' columns that their own scripts do not define yet are
// added first.)
TEST_F(VerificacaoTeste, ARunOverTheSchemasOwnTablesReadsOnlyColumnsItDefines)
{
    testing_support::CompletaColunasDocumentosSim(db());
    ASSERT_NO_THROW(ChecaSimSiafic(ctx, db()));
    for (const QString &a : achados())
        EXPECT_FALSE(a.contains(QStringLiteral("Column unknown")) || a.contains(QStringLiteral("Table unknown"))) << a.toStdString();
}

// The run's steps that let the checker's sections be read early name data
// sections of the checker's order (a name that matches none reads nothing).
TEST(OrdemVerificacaoSiafic, TheSectionsTheRunReadsEarlyAreDataSectionsOfTheOrder)
{
    std::set<QString> dados;
    for (const SecaoOrdemVerificacaoSim &s : OrdemVerificacaoSiafic())
        if (s.executa && s.executa.target_type() == secao(SecaoVerificacaoSim{}).target_type())
            dados.insert(s.nome);
    CondicoesOrdemSim c;
    c.tipoEntidade = 1;
    c.tipoGoverno = 1;
    int passos = 0;
    for (const PassoOrdemSim &p : OrdemEscritoresSiafic(c)) {
        if (p.tipo != PassoOrdemSim::Tipo::LeituraVerificacao)
            continue;
        ++passos;
        EXPECT_FALSE(p.secoes.isEmpty());
        for (const QString &nome : p.secoes)
            EXPECT_TRUE(dados.contains(nome)) << qPrintable(nome);
    }
    EXPECT_GT(passos, 0);
}
