/*
 * Describes and runs two records of the pension regime: its legislation (LR 970) and the movements
 * of its investment funds (IN 967). Each builder defines the source query, then the elements in
 * order, then the closing columns, and last how a refused insert is treated. The click functions
 * derive the profile from the context and hand the finished description to ExecutaRegistroSim. The
 * two records differ most in their duplicates: a repeated instrument is reported as a warning, a
 * repeated movement is not reported.
 */
#include "LegislacaoInvestimentosSim.h"

#include "sim/core/ContaBancariaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "sim/core/SimArquivos.h"

#include <cmath>

namespace {

// The bank, agency and account of the fund's account (zeros without one).
ContaBancariaSim contaDoFundo(const RegistroSim &r)
{
    QVariant banco = r.valorCampo(QStringLiteral("CONBANCO"));
    // The bank code may arrive as a floating-point number; rounding to an integer makes 7.0 a
    // plain 7, with no decimal part to reach the formatted code.
    if (!banco.isNull())
        banco = qint64(std::llround(banco.toDouble()));
    // Numbers and check digits go in as separate values, in the order bank, agency, agency digit,
    // account, account digit; swapping two of them would still compile.
    return ContaBancariaSimDe(banco, r.valorCampo(QStringLiteral("AGENUMERO")), r.valorCampo(QStringLiteral("AGEDV")),
                              r.valorCampo(QStringLiteral("CONNUMERO")), r.valorCampo(QStringLiteral("CONDV")));
}

} // namespace

DescricaoRegistroSim DescricaoLegislacaoSim(const PerfilSim &perfil)
{
    DescricaoRegistroSim d = DescricaoRegistroPrevidenciaSim(QStringLiteral("LR"), QStringLiteral("970"),
                                                             QStringLiteral("LEGISLAÇÃO DO RPPS"),
                                                             QStringLiteral("19/57"), 1, perfil);
    // The strings are positional: the base query, the unit's two columns, the date column and the
    // ordering key. They carry the alias L, so renaming it in the query means renaming it in each
    // of them.
    DefineOrigemPrevidenciaSim(d,
                               {QStringLiteral("SELECT L.* FROM LEGISLACAORPPS L"), QStringLiteral("L.UNDCODORGAO"),
                                QStringLiteral("L.UNDCODIGO"), QStringLiteral("L.LEGDATAPUBLICACAOCRIACAO"),
                                QStringLiteral("L.LEGCOD")},
                               perfil, false);
    // The list mixes staged names on the left with source names on the right, and these do not
    // always correspond letter by letter: LR_EMENDA is read from LEGEMENTA. The source names have
    // to stay exactly as the table spells them.
    d.elementos = elemento::cabecalho(QStringLiteral("LR"), QStringLiteral("970"));
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(QStringLiteral("LR_EXERCICIO")),
         elemento::texto(QStringLiteral("LR_CODIGO_ORGAO"), QStringLiteral("UNDCODORGAO")),
         elemento::texto(QStringLiteral("LR_CODIGO_UNIDADE"), QStringLiteral("UNDCODIGO")),
         elemento::texto(QStringLiteral("LR_INT_LEGAL"), QStringLiteral("LEGINSTRUMENTO")),
         elemento::data(QStringLiteral("LR_DATA_PUBLIC"), QStringLiteral("LEGDATAPUBLICACAOCRIACAO")),
         elemento::texto(QStringLiteral("LR_FUNCAO"), QStringLiteral("LEGFUNCAOINSTRUMENTO")),
         elemento::texto(QStringLiteral("LR_EMENDA"), QStringLiteral("LEGEMENTA")),
         elemento::texto(QStringLiteral("LR_TIPO"), QStringLiteral("LEGTIPOINSTRUMENTO")),
         elemento::texto(QStringLiteral("LR_LEI_REVOGADA"), QStringLiteral("LEGINSTRUMENTOREVOGACAO")),
         elemento::data(QStringLiteral("LR_DATA_REVOGA"), QStringLiteral("LEGDATAPLUBLICACAOREVOGACAO"))});
    AcrescentaFimPrevidenciaSim(d, QString(), perfil);
    // An instrument staged already in the competence (and governo) is a warning.
    d.recusas = RecusasPrevidenciaSim(QStringLiteral("970-LEGISLAÇÃO DO RPPS"), QStringLiteral("LEGISLAÇÃO"),
                                      QStringLiteral("LR_INT_LEGAL"));
    // Adjusts the common treatment just assigned, so the dereference is valid only after that
    // assignment. Only the primary key case changes, from silence to a finding with its own text
    // and the warning level; the other refusals keep the common treatment.
    d.recusas->primaria = TratamentoRecusaSim::Achado;
    d.recusas->textoPrimaria = QStringLiteral("Registro já Existe no Banco");
    d.recusas->ocorrenciaPrimaria = OcorrenciaAviso;
    return d;
}

DescricaoRegistroSim DescricaoInvestimentosSim(const PerfilSim &perfil)
{
    // The fund is joined with an inner join, so a movement without its fund is dropped, while a
    // fund without an account or agency still yields a line.
    DescricaoRegistroSim d = DescricaoRegistroPrevidenciaSim(QStringLiteral("IN"), QStringLiteral("967"),
                                                             QStringLiteral("Investimentos DO RPPS"),
                                                             QStringLiteral("20/57"), std::nullopt, perfil);
    // The month's movements with their fund and the account it is held through.
    DefineOrigemPrevidenciaSim(
        d,
        {QStringLiteral("SELECT F.UNDCODORGAO, F.UNDCODIGO, F.FINCNPJ, F.FINNOME, M.FIDCOD, M.FIDALOCACAO, "
                        "M.FIDVALORAPLICACAO, M.FIDVALORRESGATE, M.FIDVALORRENDIMENTO, M.FIDVALORSALDO, "
                        "C.CONBANCO, C.CONNUMERO, C.CONDV, A.AGENUMERO, A.AGEDV "
                        "FROM FUNDOINVESTIMENTORPPSDETALHE M JOIN FUNDOINVESTIMENTORPPS F ON F.FINCOD = M.FINCOD "
                        "LEFT JOIN CONTA C ON C.CONCOD = F.CONCOD LEFT JOIN AGENCIA A ON A.AGECOD = C.CONAGENCIA"),
         QStringLiteral("F.UNDCODORGAO"), QStringLiteral("F.UNDCODIGO"), QStringLiteral("M.FIDDATA"),
         QStringLiteral("M.FIDCOD")},
        perfil, true);
    // Joins the texts of year and month, it does not add numbers: "2024" and "03" give "202403".
    // The month's leading zero comes from the context and is not added here.
    const auto anoMes = [](ExecucaoRegistroSim &e, const RegistroSim &) -> QVariant {
        return e.contexto().anoCompetencia() + e.contexto().mesCompetencia();
    };
    // The bank, agency and account elements each call contaDoFundo on the same row; it depends on
    // nothing but that row, so the three results belong to the same account. The two elements made
    // with linha carry no column name: they put a value in the line without staging a column of
    // their own.
    d.elementos = elemento::cabecalho(QStringLiteral("IN"), QStringLiteral("967"));
    elemento::acrescenta(
        d.elementos,
        {elemento::exercicio(QStringLiteral("IN_EXERCICIO")),
         elemento::texto(QStringLiteral("IN_CODIGO_ORGAO"), QStringLiteral("UNDCODORGAO")),
         elemento::texto(QStringLiteral("IN_CODIGO_UNIDADE"), QStringLiteral("UNDCODIGO")),
         elemento::texto(QStringLiteral("IN_BANCO"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return contaDoFundo(r).banco; }),
         elemento::texto(QStringLiteral("IN_AGENCIA"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return contaDoFundo(r).agencia; }),
         elemento::texto(QStringLiteral("IN_CONTA"),
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant { return contaDoFundo(r).conta; }),
         elemento::texto(QStringLiteral("IN_CNPJ_FUNDO"), QStringLiteral("FINCNPJ")),
         elemento::linha(FormaLinhaSim::Bruto, anoMes),
         elemento::texto(QStringLiteral("IN_FUNDO"), QStringLiteral("FINNOME")),
         CortadoComBrancoPrevidenciaSim(QStringLiteral("IN_ALOCACAO"), QStringLiteral("FIDALOCACAO"), 10),
         elemento::valor(QStringLiteral("IN_VALOR_APLICADO"), QStringLiteral("FIDVALORAPLICACAO")),
         elemento::linha(FormaLinhaSim::Valor,
                         [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                             // Repeats in the line the applied value already staged for this
                             // record. It must stay after the IN_VALOR_APLICADO element, which
                             // fills the column it reads.
                             return r.value(QStringLiteral("IN_VALOR_APLICADO"));
                         }),
         elemento::valor(QStringLiteral("IN_VALOR_RESGATE"), QStringLiteral("FIDVALORRESGATE")),
         elemento::valor(QStringLiteral("IN_VALOR_RENDIMENTO"), QStringLiteral("FIDVALORRENDIMENTO")),
         elemento::valor(QStringLiteral("IN_VALOR_SALDO"), QStringLiteral("FIDVALORSALDO"))});
    // Called after the record's own elements, because it appends the closing ones to the end of
    // the same list.
    AcrescentaFimPrevidenciaSim(d, QString(), perfil);
    // A movement staged already is passed over; any other refusal is an error.
    d.recusas = RecusasPrevidenciaSim(QStringLiteral("967-Investimentos DO RPPS"), QStringLiteral("Investimentos"),
                                      QStringLiteral("IN_BANCO"));
    return d;
}

void LR2015Click(SimContexto &ctx, platform::Database &db)
{
    // The description is rebuilt for every run, so a change of competence or governo in the
    // context takes effect at the next click.
    ExecutaRegistroSim(DescricaoLegislacaoSim(PerfilPrevidenciaSim(ctx)), ctx, db);
}

void IN2015Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoInvestimentosSim(PerfilPrevidenciaSim(ctx)), ctx, db);
}

void RegistraEscritoresLegislacaoInvestimentos(RegistroEscritoresSim &registro)
{
    // Ties each name to its function; both share the signature the registry expects, so a swapped
    // pair would compile and run the wrong record.
    registro.registra(QStringLiteral("LR2015"), LR2015Click);
    registro.registra(QStringLiteral("IN2015"), IN2015Click);
}
