// The works, measurements and status reports of the older window from 2015
// (OS2015, MO2015, SO2015): no unit filter and no governo, the works in three
// passes, the measurements by the works' code, the status reports by the SIM
// number when there is one; files compared with the hand-written ones of
// tests/fixtures/sim/obras.
#include "sim/blocks/obras/ObrasSim.h"

#include "platform/Database.h"
#include "sim/blocks/EscritoresSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "../receita/ReceitaSimFixtureTest.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testing_support::fixturePath;
using testing_support::readAll;

namespace {

// Works 7: begun in May, SIM number 7, with contractor, a commitment of May
// through its contract; 8: begun in March in the câmara's unit, SIM number
// 55, no contractor, two measurements of May; 9: begun in April, SIM number
// 0, a status report of May.
class ObrasAntiga : public ReceitaSimTeste {
protected:
    // The base fixture is constructed first, so these assignments replace the context it prepared,
    // and the rows below join the ones it inserted.
    ObrasAntiga()
    {
        ctx.PorGoverno = false;
        ctx.GovernoAtual = 0;
        ctx.Competencia = QStringLiteral("052016");
        ctx.Exercicio = 2016;
        // The measurements and status tests find M in TPENVIO in spite of this W, so those two
        // writers do not copy the setting.
        ctx.TipoEnvioSim = QStringLiteral("W");
        ctx.FoneEntidadeSim = QStringLiteral("(85) 98888-7777");
        exec("INSERT INTO UNIDADEFEDERATIVA (UNIFEDERATIVACOD, UNIFEDERATIVASIGLA) VALUES (23, 'CE')");
        exec("INSERT INTO CIDADE (CIDADECOD, UNIFEDERATIVACOD, CIDADEDESC) VALUES (2304400, 23, 'Santa Quiteria')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESINSCCREA) "
             "VALUES (20, 'Engenheiro Responsavel', '11122233344', '060123456')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCNPJ, PESINSCCREA, PESTELEFONE, PESENDERECO, PESCEP, PESCIDADE, "
             "PESUF) VALUES (21, 'Construtora Boa Obra Ltda', '12345678000199', '1234', '8532221111999', 'Rua A, 10', "
             "'60000000', '2304400', 'CE')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) "
             "VALUES (22, 'Maria Aparecida dos Santos Nascimento Albuquerque X', '55566677788')");
        exec("INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE) "
             "VALUES (23, 'Fiscal Um', '99988877766', '(85) 3222-1111')");
        // The row must exist before the UPDATE that follows: an UPDATE matching no row changes
        // nothing and raises no error, and the works would stay half filled.
        obra(7, "2016-05-10", "02", "Pavimentacao");
        exec("UPDATE OBRAS SET OBRNUMEROSIM = '7', OBREXECUCAO = 'E', OBRFINAL = '2016-12-20', OBRVALOR = 1234.5, "
             "OBRCREA = 'CE2016001', OBRRESPONSAVEL = 20, OBRINICIORESPONSAVEL = '2016-05-01', OBREMPRESA = 21, "
             "OBRCLASSIFICACAO = '1', OBRTOMBOTERRENO = 'T1', OBRTOMBOCONSTRUCAO = 'C1', OBRNUMEROLICENCA = 'L99', "
             "OBRORGAOLICENCA = 'SEMACE', OBRCEI = '123456789012' WHERE OBRCOD = 7");
        // Begun in March, works 8 reaches the file of May through its measurements alone. Its SIM
        // number 55 differs from its code 8, which shows which of the two a pass uses.
        obra(8, "2016-03-01", "03", "Escola");
        exec("UPDATE OBRAS SET OBRNUMEROSIM = '55', OBREXECUCAO = 'I', OBREMPRESA = 0, OBRRESPONSAVEL = 20, "
             "OBRINICIORESPONSAVEL = '2016-03-01' WHERE OBRCOD = 8");
        // The number '0' is the edge case of the status reports: it counts as a number, so the
        // report leaves as 0000 and not as 0009.
        obra(9, "2016-04-01", "02", "Praca");
        exec("UPDATE OBRAS SET OBRNUMEROSIM = '0' WHERE OBRCOD = 9");
        // OBRAS has no commitment of its own in this data. Commitment 500 leads to works 7 through
        // contract 40, so both rows are needed for the commitments' pass to find it.
        exec("INSERT INTO CONTRATOS (CTRCOD, CTROBRA) VALUES (40, 7)");
        exec("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA, EMPCONTRATO) "
             "VALUES (500, '0001', '02', '01', '2016-05-05', 40)");
        // This commitment names no contract and is dated March, so it does not bring works 8 into
        // May by itself; the two measurements refer to it.
        exec("INSERT INTO EMPENHO (EMPCOD, EMPNUMERO, EMPORGAO, EMPUNIDADE, EMPDATA) "
             "VALUES (501, ' 0002 ', '03', '01', '2016-03-01')");
        // Two measurements of the same works in one month make the measurements' pass meet works 8
        // twice.
        medicao(1, 8, "2016-05-15");
        medicao(2, 8, "2016-05-20");
        exec("INSERT INTO OBRASSTATUS (OSTCOD, OSTOBRA, OSTDATA, OSTSTATUS, OSTRESPONSAVEL) "
             "VALUES (1, 9, '2016-05-10', '3', 23)");
        // No OSTRESPONSAVEL here: a report without a responsible person must still be staged and
        // sent.
        exec("INSERT INTO OBRASSTATUS (OSTCOD, OSTOBRA, OSTDATA, OSTSTATUS) VALUES (2, 8, '2016-05-12', '2')");
    }

    // Inserts the columns all works share, with unit '01' and type '1' fixed; whatever else a test
    // needs comes from a later UPDATE.
    void obra(int cod, const char *inicio, const char *orgao, const char *descricao)
    {
        t.db().exec(QStringLiteral("INSERT INTO OBRAS (OBRCOD, OBRORGAO, OBRUNIDADE, OBRINICIO, OBRTIPO, OBRDESCRICAO) "
                                   "VALUES (:C, :O, '01', :I, '1', :D)"),
                    {{"C", cod}, {"O", orgao}, {"I", inicio}, {"D", descricao}});
    }
    // Each measurement hangs on commitment 501. The manual number is a zero before the code, so
    // code 1 gives "01"; a code of two digits would give three characters.
    void medicao(int cod, int obra, const char *data)
    {
        t.db().exec(QStringLiteral("INSERT INTO OBRASMEDICAO (OMECOD, OMEOBRA, OMEEMPENHO, OMEDATA, OMENUMEROMANUAL, "
                                   "OMEVALOR, OMERESPEMPRESA, OMEENGENHEIRO, OMEART) "
                                   "VALUES (:C, :O, 501, :D, :N, 1234.5, 22, 20, 'ART123')"),
                    {{"C", cod}, {"O", obra}, {"D", data}, {"N", QStringLiteral("0%1").arg(cod)}});
    }
    // Returns the file's raw bytes, so the comparison also covers encoding and line ends.
    QByteArray esperado(const char *nome) const
    {
        return readAll(fixturePath(QStringLiteral("sim/obras/antiga2016/") + QString::fromLatin1(nome)));
    }
};

// The SIM number in the first pass; the code in the commitments' and the
// measurements' passes, where a works already staged is a warning at the
// pass's own count.
TEST_F(ObrasAntiga, ObrasIniciadasEmpenhadasEMedidasNoMes)
{
    // Works 7 is staged as 0007 by the first pass and met again through commitment 500, which
    // gives the first warning. Measurement 1 then stages works 8 under its code, 0008 and not
    // 0055, and measurement 2 gives the second warning. Two works, two lines, two warnings.
    OS2015Click(ctx, t.db());

    EXPECT_EQ(arquivo("OS201605.OSE"), esperado("OS201605.OSE"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"901", "OS201605.OSE",
                                                   QString::fromUtf8("OBRAS E SERVIÇOS DE ENGENHARIA"), "O", "1", "2",
                                                   "", "", "", "", ""}}));
    const QString existe = QString::fromUtf8("Registro já Existe no Banco");
    EXPECT_EQ(achados(), (std::vector<Achado>{{"Aviso", "901-Obras", "Obras", "", existe, "0007", "0007", 101},
                                              {"Aviso", "901-Obras", "Obras", "", existe, "0008", "0008", 2}}));
    // Governo is stored as NULL in this window, not as 0.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM SIM_OS901 WHERE OS_COMPETENCIA = '052016' AND GOVERNO IS NULL"), 2);
    EXPECT_EQ(ctx.PassoSim, 1);
}

TEST_F(ObrasAntiga, MedicoesPeloCodigoDaObraSempreMensais)
{
    MO2015Click(ctx, t.db());

    EXPECT_EQ(arquivo("MO201605.OSE"), esperado("MO201605.OSE"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"902", "MO201605.OSE", QString::fromUtf8("MEDIÇÕES DE OBRAS"), "O",
                                                   "12", "2", "", "", "", "", ""}}));
    EXPECT_TRUE(achados().empty());
    // Joining NULL to a text yields NULL, so COALESCE turns the missing governo into a visible
    // '-'.
    EXPECT_EQ(valoresSql("SELECT DISTINCT TPENVIO || '|' || COALESCE(CAST(GOVERNO AS VARCHAR(5)), '-') FROM SIM_MO902"),
              QStringList{QStringLiteral("M|-")});
}

// Every staged report of the competence is replaced, whatever its governo;
// another competence's stays.
TEST_F(ObrasAntiga, StatusPeloNumeroDoSimQuandoHouver)
{
    // Three rows from earlier: 0099 of governo 2 and 0098 of none, both of May and both to be
    // replaced, and 0097 of April, which must survive.
    exec("INSERT INTO SIM_SO903 (SO_NUMERO, SO_DATA_INFORM, SO_COMPETENCIA, GOVERNO) VALUES ('0099', 20160501, "
         "'052016', 2)");
    exec("INSERT INTO SIM_SO903 (SO_NUMERO, SO_DATA_INFORM, SO_COMPETENCIA) VALUES ('0098', 20160501, '052016')");
    exec("INSERT INTO SIM_SO903 (SO_NUMERO, SO_DATA_INFORM, SO_COMPETENCIA) VALUES ('0097', 20160401, '042016')");
    SO2015Click(ctx, t.db());

    EXPECT_EQ(arquivo("SO201605.OSE"), esperado("SO201605.OSE"));
    EXPECT_EQ(registros(), (std::vector<Registro>{{"903", "SO201605.OSE",
                                                   QString::fromUtf8("OBRAS E SERVIÇOS DE ENGENHARIA"), "O", "13", "2",
                                                   "", "", "", "", ""}}));
    EXPECT_TRUE(achados().empty());
    // What remains is works 9 as 0000, works 8 as 0055 and the April row, whose TPENVIO was never
    // filled.
    EXPECT_EQ(valoresSql("SELECT SO_NUMERO || '|' || COALESCE(TPENVIO, '-') || '|' || "
                         "COALESCE(CAST(GOVERNO AS VARCHAR(5)), '-') FROM SIM_SO903 ORDER BY SO_NUMERO"),
              (QStringList{"0000|M|-", "0055|M|-", "0097|-|-"}));
}

// Corrected between two runs: only the corrected report stays; a status
// outside 1 to 4 without observation leaves it empty.
TEST_F(ObrasAntiga, StatusCorrigidoEntreDuasExecucoes)
{
    SO2015Click(ctx, t.db());
    // The date changes together with the status. A writer that merely updated the row of the same
    // date would leave the report of 10 May beside the new one.
    exec("UPDATE OBRASSTATUS SET OSTSTATUS = '7', OSTDATA = '2016-05-11' WHERE OSTCOD = 1");
    SO2015Click(ctx, t.db());
    EXPECT_TRUE(achados().empty());
    // Status 7 has no text, so the observation is empty, while status 2 without observation
    // receives its standard text.
    EXPECT_EQ(valoresSql("SELECT SO_NUMERO || '|' || SO_DATA_INFORM || '|' || SO_STATUS || '|' || "
                         "COALESCE(SO_OBS, '') FROM SIM_SO903 ORDER BY SO_NUMERO"),
              (QStringList{"0000|20160511|7|", "0055|20160512|2|Obra Em andamento"}));
    EXPECT_TRUE(arquivo("SO201605.OSE").startsWith("\"903\",\"027\",20160401,\"1\",\"0000\",20160511,7,"));
}

TEST_F(ObrasAntiga, MesSemObrasNadaRegistra)
{
    ctx.Competencia = QStringLiteral("062016");
    OS2015Click(ctx, t.db());
    MO2015Click(ctx, t.db());
    SO2015Click(ctx, t.db());
    EXPECT_TRUE(registros().empty());
    EXPECT_FALSE(existe(QStringLiteral("OS201606.OSE")));
    // Each of the three writers advances the counter by one even when it finds nothing to send.
    EXPECT_EQ(ctx.PassoSim, 3);
}

// The older runs call the three from 2015 and find them in their window.
TEST(OrdemObrasAntiga, ChamadasDe2015EmDiante)
{
    // Builds the order for a year and keeps the three works' writers in the sequence in which they
    // appear, so the comparison below checks order as well as presence.
    const auto chama = [](int ano) {
        CondicoesOrdemSim c;
        c.ano = ano;
        c.tipoEntidade = 1;
        QStringList r;
        for (const QString &b : BotoesDaOrdem(OrdemEscritoresAntiga(c)))
            if (b == QLatin1String("OS2015") || b == QLatin1String("MO2015") || b == QLatin1String("SO2015")) {
                r << b;
                // A name in the order is of use only if the registry knows it in the older window,
                // so each one found is looked up there.
                EXPECT_NE(EscritoresSim().procura(b, JanelaSimAntiga), nullptr) << b.toStdString();
            }
        return r;
    };
    // In 2014 none of the three is called, so the lookup inside the lambda is exercised by 2016
    // alone.
    EXPECT_TRUE(chama(2014).isEmpty());
    EXPECT_EQ(chama(2016), (QStringList{"OS2015", "MO2015", "SO2015"}));
}

} // namespace
