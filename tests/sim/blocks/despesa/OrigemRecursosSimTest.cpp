// The origin of the resources of commitments of the older window (RP608 in
// 2010, RP2011 from 2011 to 2014): the month's origins of every commitment,
// the agreement fields of each form, a twice-staged origin dropped in
// silence; files compared with the hand-written ones of
// tests/fixtures/sim/despesa.
#include "sim/blocks/despesa/OrigemRecursosSim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "../EscritorSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::fixturePath;
using testing_support::readAll;

namespace {

class OrigemRecursos : public EscritorSimTeste {
protected:
    OrigemRecursos()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
    }

    // A commitment of unit 02.01; enviado as the month's commitment writer
    // would have staged it (the row its origins refer to), of the send envio.
    void empenho(int cod, const char *numero, const char *data, int convenio, bool enviado = true,
                 const QVariant &envio = QStringLiteral(""))
    {
        t.db().exec(QStringLiteral("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPCONVENIO) "
                                   "VALUES (:C, :N, '02', '01', :D, :V)"),
                    {{"C", cod}, {"N", numero}, {"D", data}, {"V", convenio}});
        if (enviado)
            t.db().exec(QStringLiteral("INSERT INTO SIM_NE601 (NE_CODIGO_MUNICIPIO, NE_EXERCICIO, NE_CODIGO_ORGAO, "
                                       "NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_COMPETENCIA, TPENVIO) "
                                       "VALUES ('027', :X, '02', '01', :D, :N, :M, :T)"),
                        {{"X", ctx.anoCompetencia() + QStringLiteral("00")},
                         {"D", QString::fromLatin1(data).remove(u'-').toInt()},
                         {"N", numero},
                         {"M", ctx.Competencia},
                         {"T", envio}});
    }
    void recurso(int cod, int empenho, const char *tipo, int sequencial, double valor, const char *especificacao,
                 int convenio)
    {
        t.db().exec(QStringLiteral("INSERT INTO EMPENHORECURSO (EMECOD, EMEEMPENHO, EMERECURSO, EMESEQUENCIAL, "
                                   "EMEVALOR, EMEOUTROSRECURSO, EMECONVENIO) VALUES (:C, :E, :T, :S, :V, :O, :K)"),
                    {{"C", cod}, {"E", empenho}, {"T", tipo}, {"S", sequencial}, {"V", valor}, {"O", especificacao},
                     {"K", convenio}});
    }
    void convenio(int cod, const char *numero, const char *data)
    {
        t.db().exec(QStringLiteral("INSERT INTO CONVENIOS (CONCOD, CONNUMERO, CONDATA) VALUES (:C, :N, :D)"),
                    {{"C", cod}, {"N", numero}, {"D", data}});
    }
    QByteArray esperado(const char *caminho) const
    {
        return readAll(fixturePath(QStringLiteral("sim/despesa/") + QString::fromLatin1(caminho)));
    }
};

// 2010: the commitment's agreement for the types A, B, E, G, H and F only;
// a commitment of May 2009 read too, one of April not; a repeated origin
// refused by the key without a finding.
TEST_F(OrigemRecursos, Em2010OConvenioDoEmpenho)
{
    ctx.Competencia = QStringLiteral("052010");
    ctx.Exercicio = 2010;
    convenio(7, "123", "2010-01-15");
    empenho(1, "0000001", "2010-05-03", 7);
    empenho(2, "0000002", "2009-05-20", 0);
    empenho(3, "0000003", "2010-04-01", 7);
    recurso(1, 1, "B", 1, 100.5, "  Recurso proprio \t", 0);
    recurso(2, 1, "C", 2, 50, "Outros", 0);
    recurso(3, 2, "B", 1, 25, "Sem convenio", 9);
    recurso(4, 3, "A", 1, 10, "Abril", 0);
    recurso(5, 1, "B", 1, 100.5, "Repetido", 0);
    RP608Click(ctx, t.db());

    EXPECT_EQ(arquivo("RP201005.DCD"), esperado("origem2010/RP201005.DCD"));
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"608", "RP201005.DCD", "ORIGEM DE RECURSO PARA EMPENHO", "B", "23", "3",
                                       "175,50", ""}}));
    EXPECT_TRUE(achadosSim().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

// 2011 to 2014: the origin's agreement number in 15 digits (a longer one as
// it is), an empty field when unfunded, the reference month last.
TEST_F(OrigemRecursos, De2011A2014ONumeroDoConvenioDaOrigem)
{
    ctx.Competencia = QStringLiteral("032011");
    ctx.Exercicio = 2011;
    convenio(7, "123", "2011-01-15");
    convenio(8, "1234567890123456", "2011-01-20");
    empenho(1, "0000001", "2011-03-03", 0);
    recurso(1, 1, "B", 1, 100, " Saude ", 7);
    recurso(2, 1, "C", 2, 20, "Outros", 7);
    recurso(3, 1, "E", 3, 30, "Longo", 8);
    RP2011Click(ctx, t.db());

    EXPECT_EQ(arquivo("RP201103.DCD"), esperado("origem2011/RP201103.DCD"));
    EXPECT_EQ(registrosArquivo(), (std::vector<RegistroArquivoTeste>{
                                      {"608", "RP201103.DCD", "ORIGEM DE RECURSO PARA EMPENHO", "B", "23", "3",
                                       "150,00", ""}}));
    // The agreement date and sequence stay out of the file.
    EXPECT_EQ(valoresSql("SELECT DISTINCT OR_DATA_CONVENIO || '|' || OR_SEQ_CONVENIO FROM SIM_OR608"),
              QStringList{QStringLiteral("20110303|1")});
}

TEST_F(OrigemRecursos, SemOrigemNoMesNemArquivoNemRegistro)
{
    ctx.Competencia = QStringLiteral("032012");
    ctx.Exercicio = 2012;
    empenho(1, "0000001", "2012-03-03", 0);
    RP2011Click(ctx, t.db());
    EXPECT_FALSE(existe(QStringLiteral("RP201203.DCD")));
    EXPECT_TRUE(registrosArquivo().empty());
    EXPECT_EQ(ctx.PassoSim, 1);
}

// The schema's reference of an origin to its commitment, checked for the
// monthly send: an origin whose commitment the month did not stage, or staged
// only by an audit, is refused and reported; the monthly rows of every send
// type but the audit's are found. Rows written outside a send (an import) are
// not checked.
TEST_F(OrigemRecursos, AnOriginWhoseCommitmentTheMonthDidNotStageIsRefusedByTheSchemasReference)
{
    ctx.Competencia = QStringLiteral("052013");
    ctx.Exercicio = 2013;
    struct Caso {
        const char *numero;
        bool enviado;
        QVariant envio;
        bool aceito;
    };
    const Caso casos[] = {
        {"0000001", true, QStringLiteral(""), true},  {"0000002", true, QVariant(), true},
        {"0000003", true, QStringLiteral("M"), true}, {"0000004", true, QStringLiteral("A"), false},
        {"0000005", false, QVariant(), false},
    };
    int cod = 0;
    QStringList aceitos;
    std::vector<AchadoTeste> recusados;
    for (const Caso &c : casos) {
        ++cod;
        empenho(cod, c.numero, "2013-05-06", 0, c.enviado, c.envio);
        recurso(cod, cod, "B", 1, 10, "Proprio", 0);
        if (c.aceito)
            aceitos << QString::fromLatin1(c.numero);
        else
            recusados.push_back({"Erro", "608-Origem de Recurs", "Empenhos",
                                 QString::fromUtf8("Registro não localizado na Tabela de Empenhos"),
                                 QString::fromLatin1(c.numero), QString::fromLatin1(c.numero), 100});
    }
    // A commitment staged for another day of the month is another commitment.
    empenho(++cod, "0000006", "2013-05-07", 0, false);
    t.db().exec(QStringLiteral("INSERT INTO SIM_NE601 (NE_CODIGO_MUNICIPIO, NE_EXERCICIO, NE_CODIGO_ORGAO, "
                               "NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_COMPETENCIA) "
                               "VALUES ('027', '201300', '02', '01', 20130508, '0000006', '052013')"));
    recurso(cod, cod, "B", 1, 10, "Proprio", 0);
    recusados.push_back({"Erro", "608-Origem de Recurs", "Empenhos",
                         QString::fromUtf8("Registro não localizado na Tabela de Empenhos"), "0000006", "0000006", 100});

    RP2011Click(ctx, t.db());

    EXPECT_EQ(valoresSql("SELECT OR_EMPENHO FROM SIM_OR608 ORDER BY OR_EMPENHO"), aceitos);
    EXPECT_EQ(achadosSim(), recusados);
    ASSERT_EQ(registrosArquivo().size(), 1u);
    EXPECT_EQ(registrosArquivo()[0].linhas, QStringLiteral("3"));
    EXPECT_EQ(arquivo("RP201305.DCD").count("\r\n"), 3);

    // The court's own row, written outside a monthly send, is kept.
    t.db().exec(QStringLiteral("INSERT INTO SIM_OR608 (OR_CODIGO_MUNICIPIO, OR_EXERCICIO, OR_CODIGO_ORGAO, "
                               "OR_CODIGO_UNIDADE, OR_DATA_EMPENHO, OR_EMPENHO, OR_TIPO, OR_SEQ, OR_VALOR, "
                               "OR_COMPETENCIA) VALUES ('027', '201300', '02', '01', 20130506, '0000005', 'B', 1, 10, "
                               "'042013')"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_OR608 WHERE OR_EMPENHO = '0000005'"), 1);
}

// As the month's commitments, the prefeitura's origins leave out a unit that
// sends its own SIM: neither staged nor reported; another unit's are sent,
// and so are the origins of every unit of a câmara or another entity.
TEST_F(OrigemRecursos, TheOriginsOfAUnitThatSendsItsOwnSimAreLeftOut)
{
    ctx.Competencia = QStringLiteral("052010");
    ctx.Exercicio = 2010;
    t.db().exec(QStringLiteral("INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDNOME, UNDSIMINDIVIDUAL) "
                               "VALUES ('02', '01', 'Camara', 2)"));
    empenho(1, "0000001", "2010-05-03", 0, false);
    recurso(1, 1, "C", 1, 10, "Proprio", 0);
    RP608Click(ctx, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_OR608"), 0);
    EXPECT_TRUE(achadosSim().empty());
    EXPECT_FALSE(existe(QStringLiteral("RP201005.DCD")));

    t.db().exec(QStringLiteral("UPDATE UNIDADEORCAMENTARIA SET UNDSIMINDIVIDUAL = 1"));
    t.db().exec(QStringLiteral("INSERT INTO SIM_NE601 (NE_CODIGO_MUNICIPIO, NE_EXERCICIO, NE_CODIGO_ORGAO, "
                               "NE_CODIGO_UNIDADE, NE_DATA_EMPENHO, NE_EMPENHO, NE_COMPETENCIA) "
                               "VALUES ('027', '201000', '02', '01', 20100503, '0000001', '052010')"));
    RP608Click(ctx, t.db());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_OR608"), 1);
    EXPECT_TRUE(achadosSim().empty());

    t.db().exec(QStringLiteral("UPDATE UNIDADEORCAMENTARIA SET UNDSIMINDIVIDUAL = 2"));
    for (const int tipo : {2, 5}) {
        SCOPED_TRACE(tipo);
        t.db().exec(QStringLiteral("DELETE FROM SIM_OR608"));
        ctx.TipoEntidadeSim = tipo;
        RP608Click(ctx, t.db());
        EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_OR608"), 1);
        EXPECT_TRUE(achadosSim().empty());
    }
}

// The older runs of 2010 and 2013 call their form, each answering in the
// older window; none from 2015.
TEST(OrdemOrigemRecursos, EachEraCallsItsForm)
{
    const auto formas = [](int ano) {
        CondicoesOrdemSim c;
        c.ano = ano;
        c.tipoEntidade = 1;
        QStringList r;
        for (const QString &b : BotoesDaOrdem(OrdemEscritoresAntiga(c)))
            if (b == QLatin1String("RP608") || b == QLatin1String("RP2011")) {
                r << b;
                EXPECT_NE(EscritoresSim().procura(b, JanelaSimAntiga), nullptr) << b.toStdString();
            }
        return r;
    };
    EXPECT_EQ(formas(2010), QStringList{"RP608"});
    EXPECT_EQ(formas(2013), QStringList{"RP2011"});
    EXPECT_TRUE(formas(2016).isEmpty());
    EXPECT_EQ(EscritoresSim().procura(QStringLiteral("RP2011"), JanelaSimPorGoverno), nullptr);
}

} // namespace
