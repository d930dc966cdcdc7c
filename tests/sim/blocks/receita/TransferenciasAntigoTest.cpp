// The transfers received in the older window from 2011 (TF2011): the
// prefeitura's agreements celebrated or first transferred in the month, an
// undated one dated by its receipt, every row under "M" whatever the run's
// send type, no governo; the file compared with the hand-written one of
// tests/fixtures/sim/receita.
#include "sim/blocks/receita/TransferenciasSim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "ReceitaSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::fixturePath;
using testing_support::readAll;

namespace {

class TransferenciasAntiga : public ReceitaSimTeste {
protected:
    TransferenciasAntiga()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.Competencia = QStringLiteral("032012");
        ctx.Exercicio = 2012;
        ctx.TipoEnvioSim = QStringLiteral("W");
    }

    void convenio(int cod, const char *numero, const char *data, int tipo, const char *descricao, const char *funcao)
    {
        t.db().exec(QStringLiteral("INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA, CONTIPO, CONDESCRICAO, CONFUNCAO) "
                                   "VALUES (:C, :N, :D, :T, :O, :F)"),
                    {{"C", cod}, {"N", numero}, {"D", data ? QVariant(QString::fromLatin1(data)) : QVariant()},
                     {"T", tipo}, {"O", descricao}, {"F", funcao}});
    }

    // 1: celebrated in March, of type 4 with its grantor and account; 2: of
    // type 2, undated, first transferred in March, a grantor without a name;
    // 3: undated, recorded by receipt 55 of 20/03; 4: celebrated in February.
    void convenios()
    {
        convenio(1, "123456", "2012-03-10", 4, "Posto de saude", "10");
        exec("UPDATE CONVENIOS SET CONPESSOA = 10, CONORCCOD = 50, CONCONTA = 5, CONINICIO = '2012-03-15', "
             "CONFINAL = '2013-03-14', CONREPASSE = 1234.5, CONCONTRAPARTIDA = 100 WHERE CONCOD = 1");
        convenio(2, "124", nullptr, 2, "Transporte escolar", "12");
        exec("UPDATE CONVENIOS SET CONCLASSIFICACAO = '172810000000', CONORGAO = 'Governo do Estado', "
             "CONPRIMEIRATRANSF = '2012-03-01', CONREPASSE = 700 WHERE CONCOD = 2");
        convenio(3, "200", nullptr, 4, "Ambulancia!", "10");
        exec("UPDATE CONVENIOS SET CONTALAO = '55', CONORGAO = 'Ministerio da Saude', CONORCCOD = 50, CONCONTA = 6, "
             "CONINICIO = '2012-03-20', CONFINAL = '2012-12-31', CONREPASSE = 1000000 WHERE CONCOD = 3");
        receita(55, "55", "2012-03-20", "10.00", "111250010000001");
        convenio(4, "300", "2012-02-10", 4, "Fevereiro", "10");
    }
};

TEST_F(TransferenciasAntiga, OsConveniosDoMesSempreComoMensais)
{
    convenios();
    TF2011Click(ctx, t.db());

    EXPECT_EQ(arquivo("TF201203.OUT"),
              readAll(fixturePath(QStringLiteral("sim/receita/antiga2012/TF201203.OUT"))));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"807", "TF201203.OUT", "TRANFERENCIAS", "B", "23", "3", "", "", "",
                                                   "", ""}}));
    EXPECT_TRUE(achados().empty());
    EXPECT_EQ(valoresSql("SELECT DISTINCT TPENVIO || '|' || COALESCE(CAST(GOVERNO AS VARCHAR(5)), '-') FROM SIM_TF807"),
              QStringList{QStringLiteral("M|-")});
    EXPECT_EQ(t.db().scalar(QStringLiteral("SELECT CONDATA FROM CONVENIOS WHERE CONCOD = 3")).toDate(),
              QDate(2012, 3, 20));
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(TransferenciasAntiga, CamaraNadaEnvia)
{
    convenios();
    ctx.TipoEntidadeSim = 2;
    TF2011Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("TF201203.OUT")));
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_TF807"), 0);
    EXPECT_EQ(ctx.PassoSim, 1);
}

// The older runs call it from 2011 and find it in their window.
TEST(OrdemTransferenciasAntiga, ChamadoDe2011EmDiante)
{
    const auto chama = [](int ano) {
        CondicoesOrdemSim c;
        c.ano = ano;
        c.tipoEntidade = 1;
        return BotoesDaOrdem(OrdemEscritoresAntiga(c)).contains(QStringLiteral("TF2011"));
    };
    EXPECT_FALSE(chama(2010));
    EXPECT_TRUE(chama(2012));
    EXPECT_TRUE(chama(2016));
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("TF2011"), JanelaSimAntiga), nullptr);
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("TF2011"), JanelaSimPorGoverno), nullptr);
}

} // namespace
