// "Atz" of the per-governo window: the property accounts of governo 1's
// managing units against the tagged assets of any exercise.
#include "sim/blocks/balancetes/BalanceteContabilSim.h"

#include "platform/Database.h"
#include "sim/core/SimArquivos.h"
#include "../EscritorSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// One SIM_ERROS row as the tests compare it. The defaulted equality covers all eight fields, and
// achados() and the two builders fill them by position, so the field order must stay in step with
// their brace lists.
struct Achado {
    QString ocorrencia3, tabela, relacao, campo, erro, ocorrencia1, ocorrencia2;
    int linha;
    bool operator==(const Achado &) const = default;
};
// Lets GoogleTest print a finding when a comparison fails. tabela and relacao are compared but not
// printed, so two findings that look alike in the output can still differ there.
std::ostream &operator<<(std::ostream &os, const Achado &a)
{
    return os << '{' << a.ocorrencia3.toStdString() << '|' << a.campo.toStdString() << '|' << a.erro.toStdString()
              << '|' << a.ocorrencia1.toStdString() << '|' << a.ocorrencia2.toStdString() << '|' << a.linha << '}';
}

class Atz : public EscritorSimTeste {
protected:
    Atz()
    {
        ctx.Competencia = QStringLiteral("032024");
        // Expected back as LINHA in the findings, which is why moveis() and imoveis() end in 7.
        ctx.LinhasEscritorSim = 7;
        // Inside the lambda the parameter t hides the fixture's database t.
        ctx.mostraItens = [this](const QString &t) { itens << t; };
        // Units 01-01 (managing unit 2) and 01-02 (managing unit 1) of governo
        // 1; 02-01 of governo 2 links to managing unit 3.
        unidade("01", "01", 1, 2);
        unidade("01", "02", 1, 1);
        unidade("02", "01", 2, 3);
    }
    // Two rows are needed: the registry row gives the unit its governo, the link row its managing
    // unit. UNDUNIFICADO is the two codes joined, so 01 and 02 give 0102.
    void unidade(const char *orgao, const char *codigo, int governo, int gestora)
    {
        t.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDGOVERNO) "
                                   "VALUES (:O, :U, :OU, :G)"),
                    {{"O", QString::fromLatin1(orgao)},
                     {"U", QString::fromLatin1(codigo)},
                     {"OU", QString::fromLatin1(orgao) + QString::fromLatin1(codigo)},
                     {"G", governo}});
        t.db().exec(QStringLiteral("INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) "
                                   "VALUES (:G, :O, :U)"),
                    {{"G", gestora}, {"O", QString::fromLatin1(orgao)}, {"U", QString::fromLatin1(codigo)}});
    }
    // A row counts as its debits less its credits, so credits alone make a negative balance: 0 and
    // 5 are expected as -5,00.
    void saldo(const char *competencia, const char *gestora, const char *conta, const char *debitos,
               const char *creditos)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_BC305 (BC_COMPETENCIA, BC_UNIDADE_GESTORA, BC_CONTA_CONTABIL, "
                                   "BC_DEBITOS, BC_CREDITO) VALUES (:C, :G, :K, :D, :R)"),
                    {{"C", QString::fromLatin1(competencia)},
                     {"G", QString::fromLatin1(gestora)},
                     {"K", QString::fromLatin1(conta)},
                     {"D", QString::fromLatin1(debitos)},
                     {"R", QString::fromLatin1(creditos)}});
    }
    // An asset of an earlier exercise bought on a commitment of that unit.
    void bem(const char *tombo, const char *classe, const char *valor, const char *competencia, const char *orgao,
             const char *codigo)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_BP980 (BP_REG_TOMBO, BP_CLASSIFICACAO, BP_VALOR_BEM, "
                                   "BP_COMPETENCIA) VALUES (:T, :K, :V, :C)"),
                    {{"T", QString::fromLatin1(tombo)},
                     {"K", QString::fromLatin1(classe)},
                     {"V", QString::fromLatin1(valor)},
                     {"C", QString::fromLatin1(competencia)}});
        // This row leads from the tag to a unit, and through the unit to a managing unit. Its
        // exercise is fixed at 201900 while the tests run in 2024, so the assets are found only if
        // the exercise does not narrow the search.
        t.db().exec(QStringLiteral("INSERT INTO SIM_BN983 (BN_REG_TOMBO, BN_EXERCICIO, BN_CODIGO_ORGAO, "
                                   "BN_CODIGO_UNIDADE) VALUES (:T, 201900, :O, :U)"),
                    {{"T", QString::fromLatin1(tombo)},
                     {"O", QString::fromLatin1(orgao)},
                     {"U", QString::fromLatin1(codigo)}});
    }
    // The value is a difference applied to the asset, not its new value, and situacao decides the
    // sign: 3 adds, 2 subtracts. The competence is fixed at February 2024, inside the tested
    // window of March.
    void baixa(const char *tombo, int situacao, const char *valor, int data)
    {
        t.db().exec(QStringLiteral("INSERT INTO SIM_RB982 (RB_REG_TOMBO, RB_DATA_REAVALIACAO, RB_SITUACAO, "
                                   "RB_VALOR_BEM, RB_COMPETENCIA, RB_EXERCICIO) VALUES (:T, :D, :S, :V, '022024', "
                                   "201900)"),
                    {{"T", QString::fromLatin1(tombo)}, {"D", data}, {"S", situacao}, {"V", QString::fromLatin1(valor)}});
    }
    std::vector<Achado> achados()
    {
        std::vector<Achado> r;
        auto q = t.db().query(QStringLiteral("SELECT * FROM SIM_ERROS"));
        q.exec();
        while (q.next())
            r.push_back({q.text("OCORRENCIA3"), q.text("TABELA"), q.text("RELACAO"), q.text("CAMPO"), q.text("ERRO"),
                         q.text("OCORRENCIA1"), q.text("OCORRENCIA2"), int(q.integer("LINHA"))});
        return r;
    }

    QStringList itens;
};

// Both amounts appear twice, inside the message and alone in OCORRENCIA1 and OCORRENCIA2, so
// callers pass them already formatted, as in 1.000,00.
Achado moveis(const char *ug, const char *balancete, const char *bens)
{
    return {"Aviso", "Balancete-BC", "Bens Patrimoniais", QStringLiteral("Ug-") + ug,
            QStringLiteral("Valor da conta Bens Móveis no Balancete-BC(%1) difere do valor de Bens Móveis Tombados - "
                           "BN/RB(%2)")
                .arg(QString::fromLatin1(balancete), QString::fromLatin1(bens)),
            balancete, bens, 7};
}
// Not the movable text with one word changed: the second half says just "Bens Tombados", without
// the kind of asset.
Achado imoveis(const char *ug, const char *balancete, const char *bens)
{
    return {"Aviso", "Balancete-BC", "Bens Patrimoniais", QStringLiteral("Ug-") + ug,
            QStringLiteral("Valor da conta Bens Imóveis no Balancete-BC(%1) difere do valor de Bens Tombados - "
                           "BN/RB(%2)")
                .arg(QString::fromLatin1(balancete), QString::fromLatin1(bens)),
            balancete, bens, 7};
}

} // namespace

TEST_F(Atz, UnitsWithoutBalancesOrAssetsWriteNothingAndTheCounterRises)
{
    // From 10, managing unit 1 shows 10+1=11 and 11+2=13, then managing unit 2 shows 13+1=14 and
    // 14+2=16. Managing unit 3 belongs to governo 2 and adds no step.
    ctx.ItensVerificadosSim = 10;
    SpeedButton3ClickSim(ctx, t.db());
    EXPECT_TRUE(achados().empty());
    // Managing units 1 and 2: one before and two after each movable comparison.
    EXPECT_EQ(itens, (QStringList{"11", "13", "14", "16"}));
}

TEST_F(Atz, FourFindingsInUnitOrderMovableFirst)
{
    // A finding written earlier must survive the comparison. It is checked first and then dropped,
    // so that only the new rows are compared.
    exec("INSERT INTO SIM_ERROS (OCORRENCIA3, TABELA, ERRO) VALUES ('Erro', 'antes', 'fica')");
    // Managing unit 1 (unit 01-02): balances of January and March, one of April left out.
    saldo("012024", "1", "123110100", "500", "0");
    saldo("032024", "1", "123110200", "100", "50");
    saldo("042024", "1", "123110300", "999", "0");
    saldo("032024", "1", "123210100", "1000", "0");
    // A movable asset of 300 with a revaluation (situation 3) of 20, a
    // write-off (2) of 30 and a situation 9 that changes nothing; a real
    // estate asset of 400; an asset of April left out.
    bem("M1", "123110101", "300", "012024", "01", "02");
    baixa("M1", 3, "20", 1);
    baixa("M1", 2, "30", 2);
    baixa("M1", 9, "1000", 3);
    bem("I1", "123210101", "400", "022024", "01", "02");
    bem("M9", "123110101", "77", "042024", "01", "02");
    // Managing unit 2 (unit 01-01): an asset whose commitment is of unit 02-01
    // counts for managing unit 3, which governo 1 does not own.
    saldo("032024", "2", "123110100", "10", "0");
    saldo("032024", "2", "123210100", "0", "5");
    // Its value equals the movable balance of managing unit 2. Were it credited there, both sides
    // would be 10,00 and the third finding would vanish.
    bem("M2", "123110101", "10", "032024", "02", "01");

    SpeedButton3ClickSim(ctx, t.db());

    std::vector<Achado> r = achados();
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.front().tabela, QStringLiteral("antes"));
    r.erase(r.begin());
    // For managing unit 1 the balance is 500 + (100 - 50) = 550 and the assets are 300 + 20 - 30 =
    // 290. It comes before managing unit 2 although its unit was inserted later, so the order
    // follows the managing unit's number.
    EXPECT_EQ(r, (std::vector<Achado>{moveis("1", "550,00", "290,00"), imoveis("1", "1.000,00", "400,00"),
                                      moveis("2", "10,00", "0,00"), imoveis("2", "-5,00", "0,00")}));
}
