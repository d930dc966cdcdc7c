/*
 * Runs the generators for a single expense nature, GeraDirfComplementar and GeraDirfParcial,
 * without the window and compares the files they write with expected lines. Exercicio gives a test
 * its own seeded database and output folder and derives the settings from contexto. A test adds
 * the rows its case needs, runs a generator, then reads the main file, its companion and the DIRF
 * table. The expected text is put together from cabecalho for the opening lines and mensal for the
 * monthly ones.
 */
#include "DirfFixtureTest.h"

#include <QFile>

using namespace federal;
using namespace dirf_teste;
using testing_support::TempDatabase;

namespace {

// A month without an amount. Amounts are written in cents over 13 digits, so 1200.00 is
// 0000000120000.
const QString Z = u"0000000000000"_s;

// Months count from 1 and must lie within 1 to 12, as they index the list directly. Months not
// given stay at Z, and the closing "||" leaves one empty field after December.
QString mensal(const QString &id, std::initializer_list<std::pair<int, const char *>> meses)
{
    QStringList campos(12, Z);
    for (const auto &[mes, valor] : meses)
        campos[mes - 1] = QString::fromLatin1(valor);
    return id + u'|' + campos.join(u'|') + u"||"_s;
}

// The four lines before the first person. Their values repeat those of contexto, so a change there
// must be made here too; codigo appears on the IDREC line alone.
QStringList cabecalho(const QString &codigo)
{
    return {u"Dirf|2024|2023|N||XJFSFHB|"_s, u"RESPO|99999999999|RESPONSAVEL TESTE|99|999999999||||"_s,
            u"DECPJ|12345678000195|"_s + Nome60(u"PREFEITURA MUNICIPAL DE TESTE"_s) +
                u"|2|99999999999|N|N|N|N|N|N|N|N||"_s,
            u"IDREC|"_s + codigo + u'|'};
}

// Database and folder last as long as the object and are removed with it, so files must be read
// while it is alive. linhas makes sense after a generator has run.
struct Exercicio {
    TempDatabase t;
    QTemporaryDir pasta;
    Exercicio() { exercicio(t.db()); }
    platform::Database &db() { return t.db(); }
    ContextoDirf ctx(const QString &natureza, const QString &codigo) const
    {
        ContextoDirf c = contexto(pasta.path());
        c.NaturezaDespesa = natureza;
        c.CodigoReceita = codigo;
        return c;
    }
    QStringList linhas(const QString &nome) const { return linhasDe(pasta.filePath(nome)); }
};

}

TEST(DirfComplementar, TheFilesOfOneNatureByteForByte)
{
    Exercicio e;
    pessoa(e.db(), 8, 2, u"88888888888"_s, u"JOÃO DA SILVA-2"_s);
    pessoa(e.db(), 9, 2, u"99999999990"_s, u"ZECA E OUTROS"_s);
    empenho(e.db(), 8, 8, u"33903601"_s, u"04"_s);
    empenho(e.db(), 9, 9, u"33903601"_s, u"01"_s);
    empenho(e.db(), 10, 1, u"33903601"_s, u"01"_s);
    // Person 8 is committed on organ 04 and both payments are far below the 99999 threshold set
    // further down, yet both persons are expected: neither the organ list nor the threshold
    // filters here.
    pagamento(e.db(), 10, 8, QDate(2023, 4, 3), "1200.00");
    pagamento(e.db(), 11, 9, QDate(2023, 11, 3), "10.00", true);
    // Ana's payments of the nature add up to zero over the year.
    pagamento(e.db(), 12, 10, QDate(2023, 5, 3), "300.00");
    pagamento(e.db(), 13, 10, QDate(2023, 6, 3), "-300.00");
    ContextoDirf ctx = e.ctx(u"33903601"_s, u"0588"_s);
    ctx.ListaOrgaos = u"01"_s;   // no organ filter in this run
    ctx.LimiteTexto = u"99999"_s;
    const ResultadoDirf r = GeraDirfComplementar(ctx, e.db());

    QByteArray esperado;
    QByteArray companheiro;
    for (const QString &l : cabecalho(u"0588"_s)) {
        esperado += l.toLatin1() + "\r\n";
        companheiro += l.toLatin1() + "\r\n";
    }
    // In the expected name the accented letter is gone and "-2" leaves a single space. The name is
    // not padded to 60 characters, unlike in the partial file.
    esperado += "BPFDEC|88888888888|JOO DA SILVA ||N|N|\r\n";
    esperado += mensal(u"RTRT"_s, {{4, "0000000120000"}}).toLatin1() + "\r\n";
    esperado += "BPFDEC|99999999990|ZECA E OUTROS ||N|N|\r\n";
    esperado += mensal(u"RTRT"_s, {{11, "0000000001000"}}).toLatin1() + "\r\n";
    esperado += "FIMDIRF|\r\n";
    companheiro += "FIMDIRF|\r\n";
    EXPECT_EQ(testing_support::readAll(e.pasta.filePath(u"DIRFCOMPLEMENTAR.TXT"_s)), esperado);
    EXPECT_EQ(testing_support::readAll(e.pasta.filePath(u"CONPROVANTE48.TXT"_s)), companheiro);
    EXPECT_EQ(r.PessoasFisicas, 2);
    EXPECT_TRUE(linhasDirf(e.db()).isEmpty());
}

TEST(DirfComplementar, ANatureNoPaymentHasWritesTheFrameOnlyAndEmptiesDirf)
{
    Exercicio e;
    // A row left from an earlier run, there to show that the table is emptied even when no person
    // is found.
    insere(e.db(), u"DIRF"_s, {{u"CODDEC"_s, u"0508"_s}, {u"CPF"_s, u"1"_s}, {u"NOME"_s, u"ANTES"_s}});
    GeraDirfComplementar(e.ctx(u"44905200"_s, u"1234"_s), e.db());
    const QStringList quadro = cabecalho(u"1234"_s) + QStringList{u"FIMDIRF|"_s};
    EXPECT_EQ(e.linhas(u"DIRFCOMPLEMENTAR.TXT"_s), quadro);
    EXPECT_EQ(e.linhas(u"CONPROVANTE48.TXT"_s), quadro);
    EXPECT_TRUE(linhasDirf(e.db()).isEmpty());
}

TEST(DirfParcial, TheFileOfOneNatureWithThresholdSplitAndPension)
{
    Exercicio e;
    // Carla's pension by cost centre: on her March payment, and in May on a payment of
    // another nature in a month without income of the nature.
    empenho(e.db(), 8, 3, u"33903999"_s, u"01"_s);
    // A payment of 0.00 adds no income, but gives the 9.00 retention below a payment to hang on,
    // under a commitment of another nature.
    pagamento(e.db(), 10, 8, QDate(2023, 5, 2), "0.00");
    insere(e.db(), u"PAGAMENTOCENTROCUSTO"_s,
           {{u"PCCCOD"_s, 2}, {u"PCCPAGAMENTO"_s, 4}, {u"PCCRETENCAO"_s, valor("7.00")}, {u"PCCRECEITAEXTRA"_s, 2}});
    insere(e.db(), u"PAGAMENTOCENTROCUSTO"_s,
           {{u"PCCCOD"_s, 3}, {u"PCCPAGAMENTO"_s, 10}, {u"PCCRETENCAO"_s, valor("9.00")}, {u"PCCRECEITAEXTRA"_s, 2}});
    const ResultadoDirf r = GeraDirfParcial(e.ctx(u"33903699"_s, u"3208"_s), e.db());

    QStringList esperado = cabecalho(u"3208"_s);
    // Ana's 6000.00 meets the threshold, which is therefore inclusive, and Bruno's 5999.99 does
    // not. Carla is expected with 1100.00 in all; of the three she alone has withheld tax. Her
    // April payment of 1000.00, the month of her SEST movement, splits into 600.00 on RTRT and
    // 400.00 on RIO, while March keeps its full 100.00. RTPO carries the 7.00 of the cost centre,
    // without the 11.00 movement of March or the 9.00 of May.
    esperado << u"BPFDEC|11111111111|"_s + Nome60(u"ANA SOUZA"_s) + u"||N|N|"_s
             << mensal(u"RTRT"_s, {{1, "0000000250000"}, {2, "0000000350000"}}) << mensal(u"RTIRF"_s, {})
             << u"BPFDEC|33333333333|"_s + Nome60(u"CARLA DIAS"_s) + u"||N|N|"_s
             << mensal(u"RTRT"_s, {{3, "0000000010000"}, {4, "0000000060000"}})
             << mensal(u"RTIRF"_s, {{3, "0000000001000"}}) << mensal(u"RTPO"_s, {{3, "0000000000700"}})
             << u"RIO|0000000040000|40 dos rendimentos de transporte de passageiros|"_s << u"FIMDIRF|"_s;
    EXPECT_EQ(e.linhas(u"DIRF31.TXT"_s), esperado);
    EXPECT_EQ(e.linhas(u"CONPROVANTE31.TXT"_s), cabecalho(u"3208"_s) + QStringList{u"FIMDIRF|"_s});
    EXPECT_EQ(r.PessoasFisicas, 2);
    // The table rows carry 3579, although the file's IDREC line has the 3208 passed in.
    EXPECT_EQ(linhasDirf(e.db()), (QStringList{u"3579 11111111111 ANA SOUZA"_s, u"3579 33333333333 CARLA DIAS"_s}));
}

TEST(DirfParcial, ThresholdAndTransportCases)
{
    const struct {
        const char *caso;
        const char *limite;
        QString sest;
        bool bruno;
        QString rtrtCarla;
    } casos[] = {
        {"threshold 6000", "6000", u"100000019"_s, false,
         mensal(u"RTRT"_s, {{3, "0000000010000"}, {4, "0000000060000"}})},
        {"threshold 0 acts as 1.00", "0", u"100000019"_s, true,
         mensal(u"RTRT"_s, {{3, "0000000010000"}, {4, "0000000060000"}})},
        {"no SEST box: no split, no RIO", "6000", QString(), false,
         mensal(u"RTRT"_s, {{3, "0000000010000"}, {4, "0000000100000"}})},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // A new database and folder for each case, since a run writes to both.
        Exercicio e;
        ContextoDirf ctx = e.ctx(u"33903699"_s, u"3208"_s);
        ctx.LimiteTexto = QString::fromLatin1(c.limite);
        ctx.ContaSest = c.sest;
        GeraDirfParcial(ctx, e.db());
        const QStringList linhas = e.linhas(u"DIRF31.TXT"_s);
        EXPECT_EQ(linhas.contains(u"BPFDEC|22222222222|"_s + Nome60(u"BRUNO LIMA"_s) + u"||N|N|"_s), c.bruno);
        const qsizetype carla = linhas.indexOf(u"BPFDEC|33333333333|"_s + Nome60(u"CARLA DIAS"_s) + u"||N|N|"_s);
        // Stops the test before at() would be called with an index taken from a missing person.
        // The RTRT line is expected right after the person's BPFDEC line.
        ASSERT_GE(carla, 0);
        EXPECT_EQ(linhas.at(carla + 1), c.rtrtCarla);
        EXPECT_EQ(linhas.filter(u"RIO|"_s).size(), c.sest.isEmpty() ? 0 : 1);
        // No pension by cost centre in the fixture: no RTPO.
        EXPECT_TRUE(linhas.filter(u"RTPO|"_s).isEmpty());
    }
}
