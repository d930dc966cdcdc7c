// The people the returns before 2018 declare, in each layout's quadrimester
// and budget law: the officers and accountants in office during the period,
// every value cut to its staging column; the 010 lines written by hand and
// the CPFs of an entry of the period. The variants from 2018 by the same
// rule.
#include "AmbienteEcontas.h"

#include "econtas/Gera2015Econtas.h"
#include "econtas/GeraPlanoSetorPublicoEcontas.h"
#include "econtas/GeraUgEcontas.h"
#include "econtas/GeradorEcontas.h"
#include "econtas/ResponsaveisEcontas.h"
#include "platform/AnsiText.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Checks which officers and accountants reach the 010 records, with which dates, and how their
// values are cut to the column widths. Three older layouts are crossed with five cases of people
// data: each pair gets a new environment, which is prepared, run for one period and read back from
// the written file. The expected 010 lines are composed by hand at full width, so number, order
// and padding are compared as well. The last two tests skip the generator, call the
// responsible-persons routine directly on a context they fill themselves, and read REG010 instead
// of a file.
struct Layout {
    const char *nome;
    int exercicio;
    // A function rather than a profile: it is called when a run starts, not when the table of
    // layouts is built.
    const PerfilGeradorEcontas &(*perfil)();
    QStringList botoes;   // the builders of 401
    bool nbcasp;
    // The budget law numbers its accountants from 0 again.
    bool contadoresDoZero;
};

const std::vector<Layout> &layouts()
{
    // The exercises 2016, 2014 and 2013 all fall within the sitting officer's term of 2013 to
    // 2016, so the same two people are in office in every layout. The list is static because the
    // environments keep a reference to its elements.
    static const std::vector<Layout> l = {
        {"Gera 2015", 2016, &PerfilGera2015Econtas, BotoesGera2015(2016, QStringLiteral("401")), true, false},
        {"Gera PCASP", 2014, &PerfilGeraPcaspEcontas, BotoesGeraPcasp(QStringLiteral("401")), true, false},
        {"Gera Ug", 2013, &PerfilGeraUgEcontas, BotoesGeraUg(QStringLiteral("401")), false, true},
    };
    return l;
}

// A 010 line by the widths of the staged columns: the unit's court code 3,
// no identity, address or e-mail.
struct Pessoa010 {
    int numero;
    // CPF, dates and kind go into the line as they are, so they must have their full widths of 11,
    // 8, 8 and 1; dates are ddMMyyyy. The remaining texts are padded and may be empty.
    QString cpf, inicio, fim, tipo, nome, cargo, emissao, fone, celular;
};

QString linha010(const Pessoa010 &p)
{
    const auto brancos = [](int n) { return QString(n, QLatin1Char(' ')); };
    // The widths up to the kind make 53, name and post bring it to 133, and everything before the
    // asterisk comes to 1199, so the line has 1200 characters. leftJustified pads but doesn't cut:
    // a value longer than its column lengthens the expected line, and callers must pass it already
    // cut. The telephone is written twice because the line has two columns for it.
    return QStringLiteral("010") + QStringLiteral("%1").arg(p.numero, 10, 10, QLatin1Char('0')) + QStringLiteral(" 1")
           + QStringLiteral("0000000003") + p.cpf + p.inicio + p.fim + p.tipo + p.nome.leftJustified(40)
           + p.cargo.leftJustified(40) + brancos(20) + brancos(10) + p.emissao.leftJustified(8) + brancos(100)
           + brancos(50) + brancos(50) + brancos(8) + brancos(2) + p.fone.leftJustified(10) + p.fone.leftJustified(10)
           + p.celular.leftJustified(10) + brancos(100) + brancos(688) + QLatin1Char('*');
}

const QString Prefeito = QStringLiteral("Prefeito Municipal");
// A post of 48 characters; its column holds 40.
const QString CargoLongo = QStringLiteral("Prefeito Municipal e Ordenador de Despesa Geral");

// Pairs a change to the people data with the few expected values that may differ because of it.
// Everything else in the two expected lines is the same for all cases.
struct Caso {
    const char *nome;
    const char *script;       // what the case adds to the sitting officer and accountant
    QString cargo;            // the officer's post as written
    QString celularPrefeito;  // the officer's mobile as written
    QString foneContadora;    // the accountant's telephone as written
};

// The sitting officer (2013-2016) and accountant (from 2013), and what each
// case adds; the same two people are declared in every case.
const std::vector<Caso> &casos()
{
    // The former officer and accountant end on 2012-12-31, before the earliest exercise tested.
    // They have the lower person or signature code, so picking the first row found would choose
    // the wrong person. The long post is cut after "Despes", its 40th character. Eleven-digit
    // numbers keep their first ten: 91988887777 becomes 9198888777.
    static const std::vector<Caso> c = {
        {"a term spanning the period", "", Prefeito, QString(), QString()},
        {"a term ended before the period, of a lower person code",
         "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG) "
         "VALUES (1, 'Prefeito Antigo', '11111111111', '9132221111', '1999-01-01');"
         "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
         "VALUES ('02', '01', 1, '01', '2009-01-01', '2012-12-31');",
         Prefeito, QString(), QString()},
        {"an accountant who left, signing first",
         "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (3, 'Contador Antigo', '33333333333');"
         "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO, UGAFINAL) "
         "VALUES (1, 1, 3, 1, '2009-01-01', '2012-12-31');",
         Prefeito, QString(), QString()},
        {"a post of 48 characters", "UPDATE CARGO SET CARDESCRICAO = 'Prefeito Municipal e Ordenador de Despesa Geral' "
                                    "WHERE CARCODIGO = '01';",
         CargoLongo.left(40), QString(), QString()},
        {"an eleven-digit mobile and telephone",
         "UPDATE PESSOA SET PESCELULAR = '91988887777' WHERE PESCOD = 2;"
         "UPDATE PESSOA SET PESTELEFONE = '91322233334', PESCELULAR = '91977776666' WHERE PESCOD = 4;",
         Prefeito, QStringLiteral("9198888777"), QStringLiteral("9132223333")},
    };
    return c;
}

// The sitting officer (2013-2016) and accountant (from 2013).
const QString PessoasEmExercicio = QStringLiteral(
    "UPDATE CARGO SET CARDESCRICAO = 'Prefeito Municipal' WHERE CARCODIGO = '01';"
    "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG) "
    "VALUES (2, 'Prefeito Atual', '22222222222', '9132222222', '2001-02-03');"
    "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (4, 'Contadora Atual', '44444444444');"
    "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
    "VALUES ('02', '01', 2, '01', '2013-01-01', '2016-12-31');"
    "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO, UGAFINAL) "
    "VALUES (2, 1, 4, 1, '2013-01-01', NULL);");

struct Responsaveis {
    // Held by reference, so the layout has to outlive this object; those from layouts() do, being
    // static.
    const Layout &layout;
    // Built for the layout's exercise, which is why the constructor takes the layout first and
    // passes its year on.
    AmbienteEcontas amb;
    QTemporaryDir pasta;

    explicit Responsaveis(const Layout &l) : layout(l), amb(l.exercicio) {}

    platform::Database &db() { return amb.db(); }

    // Has to run before gera: it creates the registry, fills the controls and registers the
    // builders that the run will call.
    void prepara(const Caso &caso)
    {
        amb.unidade(1, QStringLiteral("Prefeitura"));
        db().runScript(PessoasEmExercicio);
        // Links budget unit 02/01 to managing unit 1. Its court code 3 is what appears as
        // 0000000003 in the 010 lines.
        db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA, UNDTIPOADM) "
            "VALUES ('02', '01', '0201', '3', 1);"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO ECONTAS_EVENTOS (EVENTO, EVENTOTCMPA, DESCRICAO) VALUES ('E1', '5001', 'Empenho');"
            "INSERT INTO ECONTAS_EVENTOS_CONTAS (EVENTO, CONTA, LANCAMENTO, EVENTOTCMPA) "
            "VALUES ('E1', '52211010000', 1, '5001');"
            // One forecast, for the budget law's entries.
            "INSERT INTO NATUREZARECEITA (NATCOD, NATCOD_TCMPA) VALUES ('1112010100', '1112010100');"
            "INSERT INTO ORCAMENTORECEITA (ORCCOD, ORCNATUREZARECEITA, ORCPREVISAO, ORCORGAOUNIDADE, ORCTIPORECEITA) "
            "VALUES (1, '1112010100', 100, '0201', 1);"));
        // Applied after the common people because some cases update persons 2 and 4 or the post
        // 01, and an UPDATE before the INSERT would change nothing. An empty script is skipped.
        if (*caso.script)
            db().runScript(QString::fromUtf8(caso.script));
        ContextoEcontas &c = amb.ctx;
        c.controles.exercicio = layout.exercicio;
        c.controles.nbcasp = layout.nbcasp;
        c.controles.codigoMunicipio = QStringLiteral("150140");
        c.controles.nomeMunicipio = QStringLiteral("BELEM");
        c.controles.nomeUnidade = QStringLiteral("Prefeitura");
        c.controles.dataGeracao = QStringLiteral("05/05/%1").arg(layout.exercicio);
        // The run writes its file here, and linhas searches the same folder.
        c.controles.pasta = pasta.path();
        c.CodigoUG = 1;
        // One debit of the unit: the balancing entry takes the signatories of its date.
        for (const QString &b : layout.botoes.mid(1))
            amb.registra(b);
        // The first builder is replaced by one that stages a single debit of 10,00 without its
        // credit, which leaves the unit unbalanced and makes the run add a balancing entry. The
        // other builders are registered with no body of their own. The lambda keeps this object's
        // address, so the object must stay in place until the run is over.
        amb.registra(layout.botoes.first(), [this](ContextoEcontas &ctx) {
                // The counter is raised before use, so the debit takes the next free number in the
                // run's own sequence and doesn't collide with the 010 lines.
                const QString numero = QStringLiteral("%1").arg(++ctx.ContadorSequencial, 10, 10, QLatin1Char('0'));
                ctx.UltimoSequencialLancamento = ctx.ContadorSequencial;
                // The amount is given twice and must agree: VALOR holds 1000 cents as text,
                // VELOTESTE the number 10. Period and dates come from the context, so the row
                // belongs to whichever period is being run.
                db().exec(QStringLiteral(
                              "INSERT INTO REG100 (TIPOREGISTRO, SEQUENCIAL, BRANCO1, ESFERA_PODER, ORGAO_UNIDADE_GESTORA, "
                              "SEQ_CONTABIL, DATA_LANCAMENTO, COD_EVENTO, COD_CONTA, OPERACAO_CONTABIL, "
                              "COD_HISTORICO_PADRAO, VALOR, BRANCO2, FINAL, REG000, VELOTESTE, UG, DTINI, DTFIM, "
                              "LANCAMENTO) VALUES ('100', :N, ' ', '1', '0000000003', :N, :DATA, '5001', '52211010000', "
                              "'D', '50010', '000000000001000', 'Empenho', '*', :P, 10, 1, :DTI, :DTF, 1)"),
                          {{QStringLiteral("N"), numero},
                           {QStringLiteral("DATA"), ctx.DataInicial.toString(QStringLiteral("ddMMyyyy"))},
                           {QStringLiteral("P"), ctx.codigoPeriodo()},
                           {QStringLiteral("DTI"), ctx.DataInicial},
                           {QStringLiteral("DTF"), ctx.DataFinal}});
        });
    }

    bool gera(const QString &item)
    {
        // The item must be chosen first, since the run takes its period from the context.
        EscolheQuadrimestre(amb.ctx, item);
        return platform::runHandler([&] { ExecutaGeradorEcontas(layout.perfil(), amb.ctx, db()); });
    }

    // The lines of the one file written for a period.
    QStringList linhas(const QString &codigo)
    {
        // The pattern finds the period's code anywhere in the name, as in *401*ECONTAS.TXT.
        const QStringList nomes =
            QDir(pasta.path()).entryList({QStringLiteral("*") + codigo + QStringLiteral("*ECONTAS.TXT")}, QDir::Files);
        // Neither zero nor several files are accepted. The empty list then fails the caller's
        // comparison instead of letting it read an arbitrary file.
        if (nomes.size() != 1)
            return {};
        return platform::readAnsiLines(pasta.filePath(nomes.first()));
    }
};

QString textos(const AmbienteEcontas &amb) { return amb.prompt.texts().join(QLatin1Char('\n')); }

// The period's officer and accountant, by the period's dates, in every
// layout; the balancing entry of the period signed by them.
void confereQuadrimestre(const Layout &layout, const Caso &caso)
{
    // A new database and folder for each pair of layout and case, so the rows of one case can't
    // reach the next.
    Responsaveis t(layout);
    t.prepara(caso);
    ASSERT_TRUE(t.gera(QStringLiteral("401 Primeiro Quadrimestre"))) << textos(t.amb).toStdString();
    EXPECT_TRUE(t.amb.achadosLancamento().isEmpty()) << t.amb.achadosLancamento().join(QLatin1Char('\n')).toStdString();
    const QString ano = QString::number(layout.exercicio);
    const QStringList l = t.linhas(QStringLiteral("401"));
    // Both terms are clipped to the quadrimester. In 2014 the officer's 2013-2016 term and the
    // accountant's open-ended one both read 01012014 to 30042014. Numbers 2 and 3 are compared
    // too, so an extra person ahead of them would fail the test. The accountant has a mobile only
    // in the case that also gives her a telephone.
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^010"))),
              (QStringList{linha010({2, QStringLiteral("22222222222"), QStringLiteral("0101") + ano,
                                     QStringLiteral("3004") + ano, QStringLiteral("1"),
                                     QStringLiteral("Prefeito Atual"), caso.cargo, QStringLiteral("03022001"),
                                     QStringLiteral("9132222222"), caso.celularPrefeito}),
                            linha010({3, QStringLiteral("44444444444"), QStringLiteral("0101") + ano,
                                      QStringLiteral("3004") + ano, QStringLiteral("2"),
                                      QStringLiteral("Contadora Atual"), QString(), QString(), caso.foneContadora,
                                      caso.foneContadora.isEmpty() ? QString() : QStringLiteral("9197777666")})}));
    // The balancing entry (the unit's debit of 10,00): officer, then accountant.
    const QStringList equilibrio = l.filter(QRegularExpression(QStringLiteral("^100.{40}9999|^100.{40}9000")));
    // The pattern skips 40 characters after the type to offset 43, where the event code starts,
    // and takes those beginning with 9999 or 9000. One debit must give exactly one balancing
    // entry.
    ASSERT_EQ(equilibrio.size(), 1);
    // Two CPFs of 11 digits side by side from offset 1035, the officer's first.
    EXPECT_EQ(equilibrio.first().mid(1035, 22), QStringLiteral("2222222222244444444444"));
    // The defaults left in the context must name the same two people as the file, not the former
    // ones that some cases add.
    EXPECT_EQ(t.amb.ctx.CpfOrdenadorPadrao, QStringLiteral("22222222222"));
    EXPECT_EQ(t.amb.ctx.CpfContadorPadrao, QStringLiteral("44444444444"));
}

TEST(ResponsaveisAntigos, AQuadrimesterDeclaresThePeopleInOfficeCutToTheirColumns)
{
    for (const Layout &layout : layouts())
        for (const Caso &caso : casos()) {
            // Names layout and case in a failure. An ASSERT inside the helper returns only from
            // the helper, so the remaining pairs still run.
            SCOPED_TRACE(std::string(layout.nome) + ": " + caso.nome);
            confereQuadrimestre(layout, caso);
        }
}

// The budget law keeps its own dates (each term's start to the year's end),
// declares only the officers and accountants in office and cuts every value
// to its column too: the PCASP accountant's telephones of eleven digits no
// longer end the run.
void confereLeiOrcamentaria(const Layout &layout, const Caso &caso)
{
    Responsaveis t(layout);
    t.prepara(caso);
    // The result is false here even though the message reports success, so for the budget law it
    // is the exact message below that tells whether the run worked.
    EXPECT_FALSE(t.gera(QStringLiteral("901 LOA")));
    EXPECT_EQ(textos(t.amb), QStringLiteral("Arquivo Gerado com Sucesso! Arquivos salvos na Pasta ") + t.pasta.path());
    EXPECT_TRUE(t.amb.achadosLancamento().isEmpty()) << t.amb.achadosLancamento().join(QLatin1Char('\n')).toStdString();
    const QString ano = QString::number(layout.exercicio);
    const QStringList l = t.linhas(QStringLiteral("901"));
    // The start is that of the term and isn't clipped to the year, while the end is: for 2014 the
    // line reads 01012013 to 31122014, although the term runs to 2016.
    const QString ordenador = linha010({2, QStringLiteral("22222222222"), QStringLiteral("01012013"),
                                        QStringLiteral("3112") + ano, QStringLiteral("1"),
                                        QStringLiteral("Prefeito Atual"), caso.cargo, QStringLiteral("03022001"),
                                        QStringLiteral("9132222222"), caso.celularPrefeito});
    // The accountant gets number 3 after the officer's 2, or 0 in the layout that restarts its
    // count. The dates follow the officer's rule, the open end becoming 31 December.
    const QString contador = linha010({layout.contadoresDoZero ? 0 : 3, QStringLiteral("44444444444"),
                                       QStringLiteral("01012013"), QStringLiteral("3112") + ano,
                                       QStringLiteral("2"), QStringLiteral("Contadora Atual"), QString(), QString(),
                                       caso.foneContadora,
                                       caso.foneContadora.isEmpty() ? QString() : QStringLiteral("9197777666")});
    // The lines go by number: on the old plan the accountant's 0 comes first.
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^010"))),
              layout.contadoresDoZero ? QStringList({contador, ordenador}) : QStringList({ordenador, contador}));
    // The forecast's debit and credit, signed by the unit's two.
    const QStringList entradas = l.filter(QRegularExpression(QStringLiteral("^100")));
    // The single forecast of 100 gives one debit and one credit. The debit staged by the replaced
    // builder isn't among them, as that builder belongs to 401.
    ASSERT_EQ(entradas.size(), 2);
    for (const QString &e : entradas)
        EXPECT_EQ(e.mid(1035, 22), QStringLiteral("2222222222244444444444"));
}

TEST(ResponsaveisAntigos, TheBudgetLawCutsThePersonsValuesToTheirColumns)
{
    for (const Layout &layout : layouts())
        for (const Caso &caso : casos()) {
            SCOPED_TRACE(std::string(layout.nome) + ": " + caso.nome);
            confereLeiOrcamentaria(layout, caso);
        }
}

// The annual and budget-law variants from 2018 read the officers by the same
// rule: a term spanning the exercise of 2015 is declared, one ended before it
// is not.
TEST(ResponsaveisAntigos, TheVariantsFrom2018DeclareTheOfficersInOfficeAlike)
{
    for (const VarianteResponsaveisEcontas variante :
         {VarianteResponsaveisEcontas::Anual, VarianteResponsaveisEcontas::LeiOrcamentaria}) {
        SCOPED_TRACE(int(variante));
        AmbienteEcontas amb(2015);
        amb.unidade(1, QStringLiteral("Prefeitura"));
        amb.db().runScript(PessoasEmExercicio);
        // Adds the former officer under person code 1, ahead of the sitting one's 2, with a term
        // that ended in 2012.
        amb.db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) "
            "VALUES ('02', '01', '0201', '3');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG) "
            "VALUES (1, 'Prefeito Antigo', '11111111111', '9132221111', '1999-01-01');"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
            "VALUES ('02', '01', 1, '01', '2009-01-01', '2012-12-31');"));
        amb.ctx.controles.exercicio = 2015;
        amb.ctx.controles.periodoQuadrimestre = QStringLiteral("901 LOA");
        amb.ctx.CodigoUG = 1;
        // The routine is called without the generator, so the test supplies the unit, dates and
        // counter it works from.
        amb.ctx.DataInicial = QDate(2015, 1, 1);
        amb.ctx.DataFinal = QDate(2015, 12, 31);
        amb.ctx.ContadorSequencial = 1;
        ASSERT_TRUE(platform::runHandler([&] { ResponsaveisEcontas(amb.ctx, amb.db(), variante); }))
            << textos(amb).toStdString();
        QStringList ordenadores;
        // Only kind 1, the officers, is read; accountants are outside this check.
        platform::Query q = amb.db().query(
            QStringLiteral("SELECT CPF, DATA_INICIAL, DATA_FINAL FROM REG010 WHERE IND_TIPO_CARGO = '1' ORDER BY SEQUENCIAL"));
        q.exec();
        while (q.next())
            ordenadores << q.text(QStringLiteral("CPF")) + QLatin1Char(' ') + q.text(QStringLiteral("DATA_INICIAL"))
                               + q.text(QStringLiteral("DATA_FINAL"));
        // One row, so the former officer is absent. Unlike in the older budget-law layouts, the
        // start is clipped as well: a term from 2013 reads 01012015 to 31122015 in both variants.
        EXPECT_EQ(ordenadores, QStringList{QStringLiteral("22222222222 0101201531122015")});
        EXPECT_EQ(amb.ctx.CpfOrdenadorPadrao, QStringLiteral("22222222222"));
    }
}

// The month's persons of "Gera 2018" by the same rule: the unit's officer of
// 2020-2022 and accountant of 2021-2024 in office through March 2021, and
// what each case adds; a term or signature ended before the month, though
// begun after the sitting one's, is neither declared nor the month's default.
TEST(ResponsaveisAntigos, TheMonthOf2018DeclaresOnlyThePeopleInOfficeInIt)
{
    // Each case lists all the rows expected for the month, including the two sitting people, and
    // the CPFs expected as the context's defaults.
    struct CasoMes {
        const char *nome;
        const char *script;
        QStringList linhas;   // number, kind, unit, CPF, start, end, post
        QString ordenador, contador;
    };
    // The term began in 2020 and keeps that start; its end in 2022 is clipped to the last day of
    // March.
    const QString ordenador = QStringLiteral("0000000001 1 0000000003 11111111111 01012020 31032021 Prefeito");
    // The accountant keeps both of her own dates, even the end in 2024. The text ends in a blank
    // because the post is empty and the fields are joined by blanks.
    const QString contador2 = QStringLiteral("0000000002 2 0000000003 22222222222 01012021 31122024 ");
    // The terms that end on 2021-02-28 miss March by a day and must change nothing, although they
    // began after the sitting ones. The one ending on 2021-03-15 touches the month: it is declared
    // with its own end, 15032021, because that comes before the 31st, and it pushes the accountant
    // from number 2 to 3.
    const std::vector<CasoMes> casosMes = {
        {"the sitting two", "", {ordenador, contador2}, QStringLiteral("11111111111"), QStringLiteral("22222222222")},
        {"an officer's term ended before the month",
         "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
         "VALUES ('02', '01', 3, '01', '2021-01-15', '2021-02-28');",
         {ordenador, contador2}, QStringLiteral("11111111111"), QStringLiteral("22222222222")},
        {"an accountant's signature ended before the month",
         "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO, UGAFINAL) "
         "VALUES (2, 1, 4, 1, '2021-01-15', '2021-02-28');",
         {ordenador, contador2}, QStringLiteral("11111111111"), QStringLiteral("22222222222")},
        {"an officer's term ending within the month, to its end",
         "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
         "VALUES ('02', '01', 3, '01', '2021-01-15', '2021-03-15');",
         {ordenador, QStringLiteral("0000000002 1 0000000003 33333333333 15012021 15032021 Prefeito"),
          QStringLiteral("0000000003 2 0000000003 22222222222 01012021 31122024 ")},
         QStringLiteral("33333333333"), QStringLiteral("22222222222")},
    };
    for (const CasoMes &c : casosMes) {
        SCOPED_TRACE(c.nome);
        // Created inside the loop, so each case starts from empty tables and its own sequence
        // counter.
        AmbienteEcontas amb(2021);
        amb.unidade(1, QStringLiteral("Prefeitura"));
        // Persons 3 and 4 exist in every case but hold no term or signature here, so they are
        // declared only if a case's script gives them one that reaches into March.
        amb.db().runScript(QStringLiteral(
            "INSERT INTO UNIDADEORCAMENTARIA (UNDCODORGAO, UNDCODIGO, UNDUNIFICADO, UNDCODORGAOTCMPA) "
            "VALUES ('02', '01', '0201', '3');"
            "INSERT INTO UND_ORC_UND_GES (UOGUNIDADEGESTORA, UOGORGAO, UOGUNIDADE) VALUES (1, '02', '01');"
            "UPDATE CARGO SET CARDESCRICAO = 'Prefeito' WHERE CARCODIGO = '01';"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG) "
            "VALUES (1, 'Ordenador Um', '11111111111', '9132221111', '2000-01-01');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (2, 'Contador Dois', '22222222222');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF, PESTELEFONE, PESEMISSAORG) "
            "VALUES (3, 'Ordenador Tres', '33333333333', '9132223333', '2000-01-01');"
            "INSERT INTO PESSOA (PESCOD, PESNOME, PESCPF) VALUES (4, 'Contador Quatro', '44444444444');"
            "INSERT INTO UND_ORC_ORD (UOOORGAO, UOOUNIDADE, UOOPESSOA, UOOCARGO, UOOINICIO, UOOFINAL) "
            "VALUES ('02', '01', 1, '01', '2020-01-01', '2022-12-31');"
            "INSERT INTO UNIDADEGESTORAASSINATURA (UGACOD, UGAUNIDADEGESTORA, UGAPESSOA, UGATIPO, UGAINICIO, UGAFINAL) "
            "VALUES (1, 1, 2, 1, '2021-01-01', '2024-12-31');"));
        // Runs after the registry above, since the added terms and signatures refer to its persons
        // and units.
        if (*c.script)
            amb.db().runScript(QString::fromUtf8(c.script));
        amb.ctx.controles.exercicio = 2021;
        // The rows are stored under the code at the start of this text, and the query below
        // selects them by that 103.
        amb.ctx.controles.periodoMensal = QStringLiteral("103 - Março");
        amb.ctx.CodigoUG = 1;
        amb.ctx.DataInicial = QDate(2021, 3, 1);
        amb.ctx.DataFinal = QDate(2021, 3, 31);
        // An ASSERT, because the comparisons below would mean nothing after a run that stopped.
        ASSERT_TRUE(platform::runHandler(
            [&] { ResponsaveisEcontas(amb.ctx, amb.db(), VarianteResponsaveisEcontas::Periodo); }))
            << textos(amb).toStdString();
        QStringList linhas;
        platform::Query q = amb.db().query(QStringLiteral("SELECT * FROM REG010 WHERE REG000 = '103' ORDER BY SEQUENCIAL"));
        q.exec();
        while (q.next()) {
            QStringList campos;
            // The columns follow the order of the expected texts. Trimming removes the padding of
            // the stored values, so only their content is compared.
            for (const char *coluna : {"SEQUENCIAL", "IND_TIPO_CARGO", "ORGAO_UNIDADE_GESTORA", "CPF", "DATA_INICIAL",
                                       "DATA_FINAL", "CARGO"})
                campos << q.text(QString::fromLatin1(coluna)).trimmed();
            linhas << campos.join(QLatin1Char(' '));
        }
        EXPECT_EQ(linhas, c.linhas);
        // With two officers in office the later one becomes the default: in the last case
        // 33333333333, whose term began in 2021, replaces 11111111111.
        EXPECT_EQ(amb.ctx.CpfOrdenadorPadrao, c.ordenador);
        EXPECT_EQ(amb.ctx.CpfContadorPadrao, c.contador);
        EXPECT_TRUE(amb.achadosLancamento().isEmpty()) << amb.achadosLancamento().join(QLatin1Char('\n')).toStdString();
    }
}

}
