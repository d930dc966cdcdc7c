// The year of two managing units on the layouts of 2014 ("Gera PCASP" and
// "Gera Ug") and of 2016 ("Gera 2015"), unit by unit and quadrimester by
// quadrimester as "Gerar" runs them, then the annual balance: every unit's
// sources reach the 999 file, and a refused rerun of a locked quadrimester
// leaves its rows for it.
#include "AmbienteEcontas.h"

#include "econtas/BalancoAntigoEcontas.h"
#include "econtas/Gera2015Econtas.h"
#include "econtas/GeraPlanoSetorPublicoEcontas.h"
#include "econtas/GeraUgEcontas.h"
#include "econtas/GeradorEcontas.h"
#include "platform/AnsiText.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// One row of the table both tests walk, with a fixture built per row. perfil and botoes are plain
// function pointers, so a lambda fits as long as it captures nothing. exercicio sets the
// database's year, the lock's dates and the generation date; nbcasp is copied into the controls as
// it stands.
struct Layout {
    const char *nome;
    int exercicio;
    const PerfilGeradorEcontas &(*perfil)();
    QStringList (*botoes)(const QString &periodo);
    bool nbcasp;
};

// The vector is static because Ano keeps a reference to its row, which must outlive the fixture.
const std::vector<Layout> &layouts()
{
    // BotoesGera2015 also asks for the exercise, so its lambda passes 2016; that number has to
    // stay equal to the row's exercicio.
    static const std::vector<Layout> l = {
        {"Gera PCASP", 2014, &PerfilGeraPcaspEcontas, &BotoesGeraPcasp, true},
        {"Gera Ug", 2014, &PerfilGeraUgEcontas, &BotoesGeraUg, false},
        {"Gera 2015", 2016, &PerfilGera2015Econtas,
         [](const QString &periodo) { return BotoesGera2015(2016, periodo); }, true},
    };
    return l;
}

// Kept in the order of the year: quadrimestres() runs them from first to last, and the refused
// rerun takes last(), the 403.
const QStringList Quadrimestres = {QStringLiteral("401 Primeiro Quadrimestre"), QStringLiteral("402 Segundo Quadrimestre"),
                                   QStringLiteral("403 Terceiro Quadrimestre")};

// A 020 line by the widths of the staged columns.
QString linha020(int numero, const QString &orgao, const QString &codigo, const QString &descricao)
{
    // The widths add up to 1200: 3 + 10 + 2 + 10 + 10 + 100 + 1064 + 1. The organ therefore starts
    // at position 15, where the first test reads it with mid(15, 10). leftJustified pads a short
    // description but does not cut one over 100, which would push the asterisk out of place.
    return QStringLiteral("020") + QStringLiteral("%1").arg(numero, 10, 10, QLatin1Char('0')) + QStringLiteral(" 1") + orgao
           + codigo + descricao.leftJustified(100) + QString(1064, QLatin1Char(' ')) + QLatin1Char('*');
}

// A whole year of one layout with its own database and folder. The constructor seeds and
// registers, gera() runs one unit and period, linhas() and balanco() read the files back. The
// staging stub captures this, so the object must stay at its address while runs go on.
struct Ano {
    const Layout &layout;
    AmbienteEcontas amb;
    QTemporaryDir pasta;

    platform::Database &db() { return amb.db(); }

    explicit Ano(const Layout &l) : layout(l), amb(l.exercicio)
    {
        // Organs 3 and 5 come back in the files as 0000000003 and 0000000005. A source reaches its
        // unit through PREORGAUNIDADE, equal to the budget unit's UNDUNIFICADO: 1000 by 0201 to
        // unit 1, 2000 by 0501 to unit 2. The first officer's term ends with 2016, so a layout of
        // a later exercise needs a longer one.
        amb.unidade(1, QStringLiteral("Prefeitura"));
        amb.unidade(2, QStringLiteral("Fundo"));
        // Each managing unit with its budget unit, officer, accountant and source.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA, UNDTIPOADM) "
            "VALUES ('02', '01', '0201', '3', 1);"
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA, UNDTIPOADM) "
            "VALUES ('05', '01', '0501', '5', 1);"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (2, '05', '01');"
            "INSERT INTO ECONTAS_EVENTOS (EVENTO, EVENTOTCMPA, DESCRICAO) VALUES ('E1', '5001', 'Empenho');"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) "
            "VALUES ('E1', '52211010000', 1, '5001');"
            "UPDATE CARGO SET CARDESCRICAO = 'Prefeito' WHERE CARCODIGO = '01';"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG) "
            "VALUES (1, 'Prefeito', '11111111111', '9132221111', '2000-01-01');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG) "
            "VALUES (2, 'Gestora do Fundo', '22222222222', '9132222222', '2000-01-01');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (3, 'Contador', '33333333333');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (4, 'Contadora do Fundo', '44444444444');"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
            "VALUES ('02', '01', 1, '01', '2013-01-01', '2016-12-31');"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
            "VALUES ('05', '01', 2, '01', '2013-01-01', NULL);"
            "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO) "
            "VALUES (1, 1, 3, 1, '2013-01-01');"
            "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO) "
            "VALUES (2, 2, 4, 1, '2013-01-01');"
            "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('1000', 'PROPRIOS');"
            "INSERT INTO FONTERECURSO (FONCOD, FONNOME) VALUES ('2000', 'FUNDO DE SAUDE');"
            "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREFONTERECURSO, PREORGAUNIDADE) VALUES (1, '1000', '0201');"
            "INSERT INTO PREVISAOFONTERECEITA (PRECOD, PREFONTERECURSO, PREORGAUNIDADE) VALUES (2, '2000', '0501');"));
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = layout.exercicio;
        c.controles.nbcasp = layout.nbcasp;
        c.controles.codigoMunicipio = QStringLiteral("150140");
        c.controles.nomeMunicipio = QStringLiteral("BELEM");
        c.controles.dataGeracao = QStringLiteral("10/01/%1").arg(layout.exercicio + 1);
        // The files must land in the temporary folder, since linhas() looks there and the success
        // message is compared with this path.
        c.controles.pasta = pasta.path();
        RegistraBalancoAntigoEcontas();
        // Every builder a stub; the opening balances' stages one debit of the unit.
        const QStringList botoes = layout.botoes(QStringLiteral("401"));
        // The staging builder has to run in all three periods, as the second test looks for rows
        // of 401, 402 and 403. The loop below skips it and covers the buttons of 401 alone, so
        // another button found just in 402 or 403 would be left without a stub.
        const QString lancador = layout.botoes(QStringLiteral("402")).first();
        for (const QString &b : botoes)
            if (b != lancador)
                amb.registra(b);
        amb.registra(lancador, [this](ContextoEcontas &ctx) {
            // Writes the counter's current value and then advances it: at 4 the row gets
            // 0000000004 and both counters end at 5.
            const QString numero = QStringLiteral("%1").arg(ctx.ContadorSequencial++, 10, 10, QLatin1Char('0'));
            ctx.UltimoSequencialLancamento = ctx.ContadorSequencial;
            // VALOR holds cents in 15 digits, so 1000 there is the 10 of VELOTESTE. The label in
            // BRANCO2, such as "Empenho 1 403", names unit and period and is what the second test
            // searches for in the annual file.
            db().exec(QStringLiteral(
                          "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, BRANCO1, ESFERA_PODER, ORGAO_UNIDADE_GESTORA, "
                          "SEQ_CONTABIL, DATA_LANCAMENTO, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, COD_HISTORICO_PADRAO, "
                          "VALOR, BRANCO2, FINAL, REG000, VELOTESTE, UG, DTINI, DTFIM, LANCAMENTO) VALUES ('100', :N, ' ', "
                          "'1', :O, :N, :DATA, '5001', '52211010000', 'D', '50010', '000000000001000', :ROTULO, '*', :P, 10, "
                          ":UG, :DTI, :DTF, 1)"),
                      {{QStringLiteral("N"), numero},
                       {QStringLiteral("O"), ctx.CodigoUG == 1 ? QStringLiteral("0000000003") : QStringLiteral("0000000005")},
                       {QStringLiteral("DATA"), ctx.DataInicial.toString(QStringLiteral("ddMMyyyy"))},
                       {QStringLiteral("ROTULO"), QStringLiteral("Empenho %1 %2").arg(ctx.CodigoUG).arg(ctx.codigoPeriodo())},
                       {QStringLiteral("P"), ctx.codigoPeriodo()},
                       {QStringLiteral("UG"), ctx.CodigoUG},
                       {QStringLiteral("DTI"), ctx.DataInicial},
                       {QStringLiteral("DTF"), ctx.DataFinal}});
        });
    }

    // One unit's run of a period, as "Gerar" clicks it; true when it returned.
    bool gera(int unidade, const QString &item)
    {
        ContextoEcontas &c = amb.ctx;
        c.CodigoUG = unidade;
        c.ContadorSequencial = 0;
        c.controles.nomeUnidade = unidade == 1 ? QStringLiteral("Prefeitura") : QStringLiteral("Fundo");
        // Has to come before the run: nothing else here sets the dates and the period code that
        // the staging stub reads from the context.
        EscolheQuadrimestre(c, item);
        return platform::runHandler([&] { ExecutaGeradorEcontas(layout.perfil(), c, db()); });
    }

    // The year's quadrimesters, each for both units in turn.
    void quadrimestres()
    {
        // Unit 2 follows unit 1 within a quadrimester, so a run that cleared the other unit's rows
        // would show in the balance. A failed ASSERT leaves this function only; the calling test
        // goes on.
        for (const QString &q : Quadrimestres)
            for (int unidade : {1, 2})
                ASSERT_TRUE(gera(unidade, q)) << q.toStdString() << " " << unidade << ": "
                                              << amb.prompt.texts().join(QLatin1Char('\n')).toStdString();
    }

    // The lines of the one file whose name matches.
    QStringList linhas(const QString &filtro)
    {
        const QStringList nomes = QDir(pasta.path()).entryList({filtro}, QDir::Files);
        // No match and several matches both give an empty list, so a filter that is too wide fails
        // the caller's comparison instead of picking a file by chance.
        if (nomes.size() != 1)
            return {};
        return platform::readAnsiLines(pasta.filePath(nomes.first()));
    }

    QStringList balanco()
    {
        // The balance is started with unit 1 selected, yet has to cover both units. The result of
        // gera() is dropped; a failed run shows as missing lines.
        gera(1, QStringLiteral("999 Balanço Geral"));
        return linhas(QStringLiteral("*999*ECONTAS.TXT"));
    }
};

// Each unit's run clears only its own sources, so the year's file has both
// units' 020 lines, after the header and the four persons.
TEST(BalancoUnidadesAntigas, EveryUnitsSourcesReachTheAnnualFile)
{
    for (const Layout &layout : layouts()) {
        SCOPED_TRACE(layout.nome);
        Ano ano(layout);
        ano.quadrimestres();
        // Each unit's quadrimester file names its own source only.
        for (const char *unidade : {"Prefeitura", "Fundo"}) {
            const QStringList l = ano.linhas(QStringLiteral("*_%1_403*").arg(QLatin1String(unidade)));
            const QStringList fontes = l.filter(QRegularExpression(QStringLiteral("^020")));
            // ASSERT rather than EXPECT, because first() below needs a non-empty list.
            ASSERT_EQ(fontes.size(), 1) << unidade;
            EXPECT_EQ(fontes.first().mid(15, 10),
                      unidade == QLatin1String("Fundo") ? QStringLiteral("0000000005") : QStringLiteral("0000000003"));
        }
        const QStringList l = ano.balanco();
        EXPECT_EQ(ano.amb.prompt.texts().last(),
                  QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + ano.pasta.path());
        // The header and four persons take numbers 1 to 5, hence 6 and 7 here. Whole lines are
        // compared, so widths and order count too.
        EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^020"))),
                  (QStringList{linha020(6, QStringLiteral("0000000003"), QStringLiteral("1000000000"), QStringLiteral("00PROPRIOS")),
                               linha020(7, QStringLiteral("0000000005"), QStringLiteral("2000000000"),
                                        QStringLiteral("FUNDO DE SAUDE"))}));
    }
}

// A rerun of a locked third quadrimester is refused before anything is
// cleared: the unit's entries of 403 still reach the year's file.
TEST(BalancoUnidadesAntigas, ARefusedRerunOfALockedQuadrimesterKeepsItsRows)
{
    for (const Layout &layout : layouts()) {
        SCOPED_TRACE(layout.nome);
        Ano ano(layout);
        ano.quadrimestres();
        // Added after the three quadrimesters, which must run unlocked. It spans the exercise and
        // stays in place, so the balance below runs with it too.
        ano.db().exec(QStringLiteral("INSERT INTO FERIADO (FERCODIGO, FERDATA, FERTIPO, FERSITUACAO, FERDATAFINAL, "
                                     "FERUNIDADEORC) VALUES (1, :I, 98, '2', :F, '1')"),
                      {{QStringLiteral("I"), QDate(layout.exercicio, 1, 1)},
                       {QStringLiteral("F"), QDate(layout.exercicio, 12, 31)}});
        EXPECT_FALSE(ano.gera(1, Quadrimestres.last()));
        EXPECT_EQ(ano.amb.prompt.texts().last(), QStringLiteral("Arquivos Já Gerado para este quadrimestre e o Sistema "
                                                                "encontra-se bloqueado para nova geração"));
        const QStringList l = ano.balanco();
        // Were the rows cleared before the refusal, "Empenho 1 403" would be gone, as the stub
        // does not run again to stage it. The label is matched as a substring; exactly one hit
        // rules out a doubled row as well.
        for (const char *rotulo : {"Empenho 1 401", "Empenho 1 402", "Empenho 1 403", "Empenho 2 403"})
            EXPECT_EQ(l.filter(QString::fromLatin1(rotulo)).size(), 1) << rotulo;
    }
}

}
