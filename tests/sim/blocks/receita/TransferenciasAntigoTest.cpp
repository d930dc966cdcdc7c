// The transfers received in the older window from 2011 (TF2011): the
// prefeitura's agreements celebrated or first transferred in the month, an
// undated one dated by its receipt, every row under "M" whatever the run's
// send type, no governo; the agreements signed of 2010 (CF802); files
// compared with the hand-written ones of tests/fixtures/sim/receita.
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

// Celebrated in March with the first transfer in May: read in both; one of
// another year's March in neither.
TEST_F(TransferenciasAntiga, CelebradoEmMarcoTransferidoEmMaio)
{
    convenio(5, "500", "2012-03-05", 2, "Merenda", "12");
    exec("UPDATE CONVENIOS SET CONPRIMEIRATRANSF = '2012-05-02' WHERE CONCOD = 5");
    convenio(6, "600", "2011-03-10", 2, "Antigo", "12");
    TF2011Click(ctx, t.db());
    ctx.Competencia = QStringLiteral("052012");
    TF2011Click(ctx, t.db());
    EXPECT_EQ(valoresSql("SELECT TF_COD_TRANSFERENCIA || '|' || TF_COMPETENCIA FROM SIM_TF807 "
                         "ORDER BY TF_COMPETENCIA"),
              (QStringList{"000000000000500|032012", "000000000000500|052012"}));
    EXPECT_TRUE(achados().empty());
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

// 2010: the agreements signed in the competence's month.
class ConveniosAntiga : public ReceitaSimTeste {
protected:
    ConveniosAntiga()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.Competencia = QStringLiteral("052010");
        ctx.Exercicio = 2010;
        exec("INSERT INTO AGENCIA (AGECOD, AGENOME, AGENUMERO, AGEDV, AGEBANCO) VALUES (8, 'Praca', 123, '4', 1)");
        exec("INSERT INTO CONTA (CONCOD, CONBANCO, CONAGENCIA, CONNUMERO, CONDV) VALUES (9, 1, 8, '5678', 'X')");
    }

    void convenio(int cod, const char *numero, const char *data, const char *orgao, const char *descricao,
                  double repasse, double contrapartida)
    {
        t.db().exec(QStringLiteral("INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA, CONORGAO, CONDESCRICAO, "
                                   "CONREPASSE, CONCONTRAPARTIDA) VALUES (:C, :N, :D, :O, :S, :R, :P)"),
                    {{"C", cod}, {"N", numero}, {"D", data}, {"O", orgao}, {"S", descricao}, {"R", repasse},
                     {"P", contrapartida}});
    }

    // 1: with bank, agency and account; 2: of May of another year, with
    // nothing of them; 3: of April; 4: already stored in the competence.
    void convenios()
    {
        convenio(1, " 778899/2010", "2010-05-10", "Ministerio das Cidades  ", "Pavimentacao!", 150000, 0);
        exec("UPDATE CONVENIOS SET CONINICIO = '2010-05-15', CONFINAL = '2011-05-14', CONBANCO = 1, CONAGENCIA = 8, "
             "CONCONTA = 9 WHERE CONCOD = 1");
        convenio(2, "125", "2009-05-20", "Governo do Estado", "Merenda", 10000, 1234.5);
        convenio(3, "126", "2010-04-01", "Governo do Estado", "Abril", 1, 0);
        convenio(4, "130", "2010-05-25", "Fundo Nacional", "Novo", 1, 0);
        exec("INSERT INTO SIM_CF802 (CF_TIPO_DOCUMENTO, CF_CODIGO_MUNICIPIO, CF_DATA_CELEBRACAO, CF_SEQ_CONVENIO, "
             "CF_DATA_REFERENCIA, CF_NOME_CEDENTE, CF_NUMERO_ORIGINAL, CF_OBJETO, CF_DATA_INICIO_VIGENCIA, "
             "CF_DATA_FIM_VIGENCIA, CF_VALOR_CONTRAPARTIDA, CF_BANCO, CF_AGENCIA, CF_CONTA, CF_VALOR_CONVENIO, "
             "CF_COMPETENCIA) VALUES ('802', '027', 20100525, '4', 201005, 'Fundo Nacional', '130', 'Antigo', 0, 0, "
             "0, '0000', '00000', '000000000', 500, '052010')");
    }
};

// The key refuses the agreement already stored: a warning at the agreement's
// count, the stored row sent as it is.
TEST_F(ConveniosAntiga, FirmadosNoMesDoAno)
{
    convenios();
    CF802Click(ctx, t.db());

    EXPECT_EQ(arquivo("CF201005.OUT"), readAll(fixturePath(QStringLiteral("sim/receita/antiga2010/CF201005.OUT"))));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"802", "CF201005.OUT", "CONVENIOS FIRMADOS", "B", "23", "3", "", "",
                                                   "", "", ""}}));
    EXPECT_EQ(achados(), (std::vector<Achado>{{"Aviso", QString::fromUtf8("803-Convênios"),
                                               QString::fromUtf8("Convênios"), "",
                                               QString::fromUtf8("Registro já Existe no Banco"), "130", "130", 3}}));
    // Stored as read, with no send type and no governo.
    EXPECT_EQ(valoresSql("SELECT CF_SEQ_CONVENIO || '|' || CF_NUMERO_ORIGINAL || '|' || COALESCE(TPENVIO, '-') || "
                         "'|' || COALESCE(CAST(GOVERNO AS VARCHAR(5)), '-') FROM SIM_CF802 ORDER BY CF_SEQ_CONVENIO"),
              (QStringList{"1| 778899/2010|-|-", "2|125|-|-", "4|130|-|-"}));
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(ConveniosAntiga, CamaraNadaGrava)
{
    convenios();
    ctx.TipoEntidadeSim = 2;
    CF802Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("CF201005.OUT")));
    EXPECT_TRUE(registros().empty());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_CF802"), 1);
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(ConveniosAntiga, MesSemConveniosNadaRegistra)
{
    ctx.Competencia = QStringLiteral("062010");
    convenio(1, "1", "2010-05-10", "Orgao", "Obj", 1, 0);
    CF802Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("CF201006.OUT")));
    EXPECT_TRUE(registros().empty());
}

// The older run of 2010 calls it; 2011 calls the transfers instead.
TEST(OrdemConveniosAntiga, ChamadoSoEm2010)
{
    const auto chama = [](int ano) {
        CondicoesOrdemSim c;
        c.ano = ano;
        c.tipoEntidade = 1;
        return BotoesDaOrdem(OrdemEscritoresAntiga(c)).contains(QStringLiteral("CF802"));
    };
    EXPECT_TRUE(chama(2010));
    EXPECT_FALSE(chama(2011));
    EXPECT_NE(EscritoresSim().procura(QStringLiteral("CF802"), JanelaSimAntiga), nullptr);
    EXPECT_EQ(EscritoresSim().procura(QStringLiteral("CF802"), JanelaSimPorGoverno), nullptr);
}

} // namespace
