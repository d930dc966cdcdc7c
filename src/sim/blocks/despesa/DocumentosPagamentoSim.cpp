/*
 * Builds the descriptions of the bank document (605) and payroll (613) writers of the budget
 * payments, each in a current and a 2009 form, and runs or registers them. A description starts in
 * base(), which sets the source query and the leading columns. The kind then adds its own columns,
 * fecha() appends the closing ones, and the kind sets how refused rows are reported. Nothing is
 * read while a description is built: the query, the column rules and the refusal handlers are
 * lambdas called once ExecutaRegistroSim runs it. What they need is therefore captured by value or
 * through shared pointers, never by reference to a builder's locals.
 */
#include "DocumentosPagamentoSim.h"

#include "platform/Database.h"
#include "sim/core/ContaBancariaSim.h"
#include "sim/core/OrdemEscritoresSim.h"
#include "platform/Text.h"

#include <QDate>

#include <memory>

namespace {

// The row counter stays at its start while staging: the LINHA of the findings.
constexpr int LinhaStaging = 100;

// Year and month as text: 15 March 2023 gives "202303". A null or invalid date gives an empty
// text, so callers test for null first or exclude such rows in their query.
QString anoMesDe(const QVariant &data)
{
    return data.toDate().toString(QStringLiteral("yyyyMM"));
}

// The budget payments of the month with their commitment (per governo of the
// governo's units), joined with what the kind reads, in key order.
QString fontePagamentos(const PerfilSim &perfil, const QString &colunas, const QString &juncoes,
                        const QString &condicao)
{
    // The pieces are joined as they stand: colunas must open with a comma, juncoes with a blank
    // and JOIN, condicao with a blank and AND. They may use the aliases P and E, and a piece that
    // adds a parameter needs its value handed to base(). A join in juncoes that matches several
    // rows would repeat the payment, so the caller has to narrow it to one.
    return QStringLiteral("SELECT P.PAGCOD, P.PAGDOC, P.PAGSUBEMPENHO, P.PAGVALOR, P.PAGFOLHACOMP, "
                          "E.EMPNUMERO, E.EMPORGAO, E.EMPDATA, E.EMPUNIDADE")
        + colunas + QStringLiteral(" FROM PAGAMENTO P JOIN EMPENHO E ON P.PAGEMPENHO = E.EMPCOD")
        + JuncaoGovernoEmpenhoSim(perfil) + juncoes
        + QStringLiteral(" WHERE EXTRACT(MONTH FROM P.PAGDATA) = :MES") + condicao + QStringLiteral(" ORDER BY P.PAGCOD");
}

// The frame settings both kinds share: the source, the commitment columns, the
// sub-commitment and the note after the header and, in the older window, the
// unit test per row.
DescricaoRegistroSim base(const QString &codigo, const QString &prefixo, const PerfilSim &perfil, const QString &sql,
                          platform::Params parametros, std::shared_ptr<DatasEmpenhoStagedSim> datas = {})
{
    using namespace elemento;
    // The kind's table settings come first, so whatever a builder assigns after base() returns
    // replaces them; the 2009 forms depend on this order.
    DescricaoRegistroSim d = DescricaoRegistroDocumentoSim(codigo, perfil);
    // In the per-governo window the join in the query already keeps only the governo's units, so
    // no test per row is set.
    if (!perfil.porGoverno)
        d.filtroUnidade = FiltroUnidadeSim{QStringLiteral("EMPORGAO"), QStringLiteral("EMPUNIDADE"), true, true};
    // The query text and the fixed parameters are held by value because the source is asked for
    // after the builder has returned. MES goes onto a copy, so asking again does not add it twice.
    // It is bound as a number to match EXTRACT: a month "03" becomes 3.
    d.origem = [sql, parametros](const SimContexto &ctx) -> ConsultaSim {
        platform::Params p = parametros;
        p.emplace_back(QStringLiteral("MES"), ctx.mesCompetencia().toInt());
        return {sql, p};
    };
    d.elementos = cabecalho(prefixo, codigo);
    // Without datas, as for payroll, the commitment columns get no shared read of the staged
    // dates.
    acrescenta(d.elementos, ColunasEmpenhoDocumentoSim(prefixo, std::move(datas)));
    acrescenta(d.elementos, {texto(prefixo + QStringLiteral("_SUBEMPENHO"), QStringLiteral("PAGSUBEMPENHO")),
                             texto(prefixo + QStringLiteral("_NOTA"), QStringLiteral("PAGDOC"))});
    return d;
}

// Appends the columns that close both kinds, so it is called after the kind's own columns are in
// place. The payment key is stored with the row, and the governo column exists only in the
// per-governo window.
void fecha(DescricaoRegistroSim &d, const QString &prefixo, const PerfilSim &perfil)
{
    d.elementos.push_back(elemento::competencia(prefixo + QStringLiteral("_COMPETENCIA")));
    d.elementos.push_back(elemento::gravado(elemento::numero(prefixo + QStringLiteral("_CODIGO_PAGAMENTO"),
                                                             QStringLiteral("PAGCOD"))));
    if (perfil.porGoverno)
        d.elementos.push_back(elemento::governo());
}

// Reads the agency and account fields of the source row, so it serves only queries that select
// them, as the two 605 queries do and the payroll one does not.
ContaBancariaSim contaDe(const RegistroSim &r)
{
    return ContaBancariaSimDe(r.valorCampo(QStringLiteral("AGEBANCO")), r.valorCampo(QStringLiteral("AGENUMERO")),
                              r.valorCampo(QStringLiteral("AGEDV")), r.valorCampo(QStringLiteral("CONNUMERO")),
                              r.valorCampo(QStringLiteral("CONDV")));
}

// The bank, agency and account columns, in that order.
std::vector<ElementoSim> colunasConta(DescricaoRegistroSim &d)
{
    // The three columns share one value worked out from the row: the first to ask computes it and
    // the other two reuse it. The shared pointer keeps it alive inside the column rules after this
    // function ends.
    auto conta = std::make_shared<DaLinhaSim<ContaBancariaSim>>();
    // The kept value is recognised by query address and row sequence, which a later run could
    // repeat, so it is emptied at each start. The hook already set is captured and still runs
    // afterwards. Assigning d.aoIniciar after this call without chaining it would lose the
    // emptying.
    d.aoIniciar = [conta, antes = d.aoIniciar](ExecucaoRegistroSim &e) {
        conta->limpa();
        if (antes)
            antes(e);
    };
    // The member pointer picks which part of the account a column takes, so one rule serves bank,
    // agency and account.
    const auto coluna = [conta](const QString &nome, QString ContaBancariaSim::*parte) {
        return elemento::texto(nome, [conta, parte](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
            return conta->de(r, [&] { return contaDe(r); }).*parte;
        });
    };
    return {coluna(QStringLiteral("CP_BANCO"), &ContaBancariaSim::banco),
            coluna(QStringLiteral("CP_AGENCIA"), &ContaBancariaSim::agencia),
            coluna(QStringLiteral("CP_CONTA"), &ContaBancariaSim::conta)};
}

// A type other than "1", an empty one included, counts as another document; the number's width and
// CP_TIPO both follow from this test.
bool documentoTipo1(const RegistroSim &r)
{
    return r.campo(QStringLiteral("MBATIPDOCUMENTO")) == QLatin1String("1");
}

// A refused payroll payment under the table name its layout logs: a missing
// commitment named, a row staged already left out, any other refusal in the
// database's words.
auto recusaFolhas(const QString &tabela)
{
    // The table name is captured by value, since the handler outlives this call. An empty result
    // means that no finding is reported for the refused row.
    return [tabela](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c, const QString &textoBanco,
                    int) -> std::optional<AchadoSim> {
        const QString nota = TextoColunaSim(c, QStringLiteral("PF_NOTA"));
        const QString empenho = TextoColunaSim(c, QStringLiteral("PF_EMPENHO"));
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("Empenhos"), QString(),
                             QStringLiteral("Registro não localizado na Tabela de Empenhos"), nota, empenho,
                             LinhaStaging};
        case RecusaSim::ChavePrimaria:
            return std::nullopt;   // staged already
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("Empenhos"), QString(), textoBanco, nota, empenho,
                         LinhaStaging};
    };
}

} // namespace

// The payroll's own month when it differs from the competence's, otherwise the competence. In
// competence 202303, a payroll of February 2023 gives "202302", while one of March, a null or an
// invalid date gives "202303".
QString ReferenciaFolhaSim(const SimContexto &ctx, const QVariant &competenciaFolha)
{
    const QString competencia = ctx.anoCompetencia() + ctx.mesCompetencia();
    const QDate folha = competenciaFolha.toDate();
    if (competenciaFolha.isNull() || !folha.isValid())
        return competencia;
    // Only the month numbers are compared; the year is not part of the test.
    if (folha.month() != ctx.mesCompetencia().toInt())
        return folha.toString(QStringLiteral("yyyyMM"));
    return competencia;
}

// The account type and amount are tested outside the NOT EXISTS, so they judge the first movement
// and do not choose a later one. With movement 10 on an account of type 1 and movement 12 on one
// of type 2, 10 fails the type and 12 is barred by 10: the payment gives no row. Moving these
// tests inside would let 12 through.
DescricaoRegistroSim DescricaoChequesCP605(const PerfilSim &perfil)
{
    using namespace elemento;
    const auto regra = [](auto f) { return RegraElementoSim(f); };
    // The payment's first bank movement by key among those whose account and
    // agency are registered (none of them before it); only one that left a
    // restricted account (type 2) gives a row, in the older window only one of
    // a positive amount.
    const QString sql = fontePagamentos(
        perfil,
        QStringLiteral(", M.MBANUMDOCUMENTO, M.MBADIGITO, M.MBATIPDOCUMENTO, M.MBADATALANCA, M.MBAVALOR, "
                       "C.CONNUMERO, C.CONDV, A.AGEBANCO, A.AGENUMERO, A.AGEDV"),
        QStringLiteral(" JOIN MOV_BANCO M ON M.MBAPAGAMENTO = P.PAGCOD "
                       "JOIN CONTA C ON M.MBACONTACREDITO = C.CONCOD JOIN AGENCIA A ON C.CONAGENCIA = A.AGECOD"),
        QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM MOV_BANCO X "
                       "JOIN CONTA XC ON X.MBACONTACREDITO = XC.CONCOD JOIN AGENCIA XA ON XC.CONAGENCIA = XA.AGECOD "
                       "WHERE X.MBAPAGAMENTO = P.PAGCOD AND X.MBACOD < M.MBACOD) AND C.CONTIPO = 2")
            + (perfil.porGoverno ? QString() : QStringLiteral(" AND M.MBAVALOR > 0")));
    // The month's payments' staged commitment dates, read once.
    DescricaoRegistroSim d = base(QStringLiteral("605"), QStringLiteral("CP"), perfil, sql, {},
                                  std::make_shared<DatasEmpenhoStagedSim>(EmpenhosLiquidadosOuPagosNoMesSim));
    acrescenta(d.elementos, colunasConta(d));
    acrescenta(
        d.elementos,
        {// The document number and its digit: seven characters for a cheque
         // (type 1), ten for any other document.
         gravado(texto(QStringLiteral("CP_CHEQUE"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                     // The number and its digit are joined before padding: "1234" and "5" give
                     // "0012345" for a cheque and "0000012345" for another document. Padding the
                     // seven-character text up to ten gives the same result as padding once.
                     const QString numero = CompletaComZeros(
                         QStringLiteral("0000000"), r.campo(QStringLiteral("MBANUMDOCUMENTO")) + r.campo(QStringLiteral("MBADIGITO")));
                     return documentoTipo1(r) ? numero : CompletaComZeros(QStringLiteral("0000000000"), numero);
                 }))),
         linha(FormaLinhaSim::Texto,
               [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // The line takes the number from CP_CHEQUE, not from the source fields, so it
                   // carries the same padding as the stored column.
                   return r.text(QStringLiteral("CP_CHEQUE")).trimmed();
               }),
         bruto(QStringLiteral("CP_DATA_REFERENCIA"), regra([](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                   // A payroll payment refers to its payroll's month, another one to the
                   // competence: in competence 202303, a payroll of February 2023 gives "202302"
                   // and a null one "202303".
                   const QVariant folha = r.valorCampo(QStringLiteral("PAGFOLHACOMP"));
                   return folha.isNull() ? x.contexto().anoCompetencia() + x.contexto().mesCompetencia() : anoMesDe(folha);
               })),
         data(QStringLiteral("CP_DATA_CHEQUE"), QStringLiteral("MBADATALANCA")),
         valor(QStringLiteral("CP_VALOR_NOTA"), QStringLiteral("MBAVALOR")),
         bruto(QStringLiteral("CP_TIPO"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                   // Every document that is not a cheque is written as "2", whatever its type in
                   // the source.
                   return documentoTipo1(r) ? QStringLiteral("1") : QStringLiteral("2");
               }))});
    fecha(d, QStringLiteral("CP"), perfil);
    // A missing parent row is reported as an error that names the payment and the commitment; a
    // refusal of another sort carries the database's own text.
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString nota = TextoColunaSim(c, QStringLiteral("CP_NOTA"));
        const QString caixa = QStringLiteral("Doc. Caixa - ") + nota;
        const QString empenho = QStringLiteral("Empenho - ") + TextoColunaSim(c, QStringLiteral("CP_EMPENHO"));
        const QString tabela = QStringLiteral("605-Cheques");
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("Notas de Pagamento"), QString(),
                             QStringLiteral("Registro não localizado na Tabela Pagamentos"), caixa, empenho,
                             LinhaStaging};
        // A row already staged is reported here as a warning, with the note in both reference
        // fields; the 2009 form and the payroll writers pass over it in silence.
        case RecusaSim::ChavePrimaria:
            return AchadoSim{OcorrenciaAviso, tabela, QStringLiteral("Cheques"), QString(),
                             QStringLiteral("Registro já Existe no Banco"), nota, nota, LinhaStaging};
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{OcorrenciaErro, tabela, QStringLiteral("Notas de Pagamento"), QString(), textoBanco, caixa,
                         empenho, LinhaStaging};
    };
    return d;
}

// The profile is fixed at exercise 2009, outside the per-governo window and with the monthly send,
// so the run's context does not alter the layout. The document type is tested outside the NOT
// EXISTS: a payment whose first movement is not a cheque gives no row, even if a later one is. The
// account type and the amount are not tested.
DescricaoRegistroSim DescricaoCheques2009CP605()
{
    using namespace elemento;
    const PerfilSim perfil{2009, false};
    // The payment's first bank movement by key among those whose account and
    // agency are registered: a row only when it is a cheque (document type 1).
    const QString sql = fontePagamentos(
        perfil,
        QStringLiteral(", M.MBANUMDOCUMENTO, M.MBADIGITO, M.MBATIPDOCUMENTO, M.MBADATALANCA, M.MBAVALOR, "
                       "C.CONNUMERO, C.CONDV, A.AGEBANCO, A.AGENUMERO, A.AGEDV"),
        QStringLiteral(" JOIN MOV_BANCO M ON M.MBAPAGAMENTO = P.PAGCOD "
                       "JOIN CONTA C ON M.MBACONTACREDITO = C.CONCOD JOIN AGENCIA A ON C.CONAGENCIA = A.AGECOD"),
        QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM MOV_BANCO X "
                       "JOIN CONTA XC ON X.MBACONTACREDITO = XC.CONCOD JOIN AGENCIA XA ON XC.CONAGENCIA = XA.AGECOD "
                       "WHERE X.MBAPAGAMENTO = P.PAGCOD AND X.MBACOD < M.MBACOD) AND M.MBATIPDOCUMENTO = '1'"));
    DescricaoRegistroSim d = base(QStringLiteral("605"), QStringLiteral("CP"), perfil, sql, {},
                                  std::make_shared<DatasEmpenhoStagedSim>(EmpenhosLiquidadosOuPagosNoMesSim));
    // base() sets the unit test for this profile; it is removed here, so rows are not filtered by
    // unit.
    d.filtroUnidade.reset();
    // These replace the block and order that base() took from the kind's table, so they must stay
    // after that call.
    d.arquivo.bloco = QStringLiteral("B");
    d.arquivo.ordem = QStringLiteral("23");
    acrescenta(d.elementos, colunasConta(d));
    acrescenta(d.elementos,
               {gravado(texto(QStringLiteral("CP_CHEQUE"), [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                    // The number is not padded in this layout: "1234" and "5" give "12345".
                    return r.campo(QStringLiteral("MBANUMDOCUMENTO")) + r.campo(QStringLiteral("MBADIGITO"));
                })),
                linha(FormaLinhaSim::Texto,
                      [](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                          return r.text(QStringLiteral("CP_CHEQUE")).trimmed();
                      }),
                anoMes(QStringLiteral("CP_DATA_REFERENCIA")),
                data(QStringLiteral("CP_DATA_CHEQUE"), QStringLiteral("MBADATALANCA")),
                valor(QStringLiteral("CP_VALOR_NOTA"), QStringLiteral("MBAVALOR")),
                bruto(QStringLiteral("CP_TIPO"), QStringLiteral("MBATIPDOCUMENTO"))});
    fecha(d, QStringLiteral("CP"), perfil);
    d.recusaDetalhada = [](ExecucaoRegistroSim &, const platform::Query &, const ColunasSim &c,
                           const QString &textoBanco, int) -> std::optional<AchadoSim> {
        const QString caixa = QStringLiteral("Doc. Caixa - ") + TextoColunaSim(c, QStringLiteral("CP_NOTA"));
        const QString empenho = QStringLiteral("Empenho - ") + TextoColunaSim(c, QStringLiteral("CP_EMPENHO"));
        switch (ClassificaRecusaSim(textoBanco)) {
        case RecusaSim::ChaveEstrangeira:
            return AchadoSim{OcorrenciaErro, QStringLiteral("Cheques"), QStringLiteral("Notas de Pagamento"), QString(),
                             QStringLiteral("Registro não localizado na Tabela Pagamentos"), caixa, empenho,
                             LinhaStaging};
        case RecusaSim::ChavePrimaria:
            return std::nullopt;
        case RecusaSim::Outra:
            break;
        }
        return AchadoSim{OcorrenciaErro, QStringLiteral("Cheques"), QStringLiteral("Notas de Pagamento"), QString(),
                         textoBanco, caixa, empenho, LinhaStaging};
    };
    return d;
}

// SQL's <> is not true for a null, so a payment without a payroll type drops out along with those
// of type XX. The type goes in as the parameter TIPO, to which base() adds the month.
DescricaoRegistroSim DescricaoFolhasPF613(const PerfilSim &perfil)
{
    using namespace elemento;
    const auto regra = [](auto f) { return RegraElementoSim(f); };
    // A payroll payment: one with a payroll competence and a payroll type
    // other than XX (an empty type is none).
    const QString sql = fontePagamentos(perfil, QStringLiteral(", P.PAGFOLHATIPO, P.PAGFOLHAEMI"), QString(),
                                        QStringLiteral(" AND P.PAGFOLHATIPO <> :TIPO AND P.PAGFOLHACOMP IS NOT NULL"));
    DescricaoRegistroSim d =
        base(QStringLiteral("613"), QStringLiteral("PF"), perfil, sql, {{QStringLiteral("TIPO"), QStringLiteral("XX")}});
    acrescenta(d.elementos,
               {numero(QStringLiteral("PF_DATA_COMPET_FOLHA"), regra([](ExecucaoRegistroSim &, const RegistroSim &r) -> QVariant {
                           // Stored as a number, such as 202302. The query leaves out null
                           // competences, so the conversion has a date to work on.
                           return anoMesDe(r.valorCampo(QStringLiteral("PAGFOLHACOMP"))).toInt();
                       })),
                texto(QStringLiteral("PF_TIPO_FOLHA"), QStringLiteral("PAGFOLHATIPO")),
                data(QStringLiteral("PF_DATA_FOLHA"), QStringLiteral("PAGFOLHAEMI")),
                bruto(QStringLiteral("PF_DATA_REFERNECIA"), regra([](ExecucaoRegistroSim &x, const RegistroSim &r) -> QVariant {
                          // Unlike PF_DATA_COMPET_FOLHA, which holds the payroll's own month, this
                          // one falls back to the competence when the two months agree.
                          return ReferenciaFolhaSim(x.contexto(), r.valorCampo(QStringLiteral("PAGFOLHACOMP")));
                      })),
                valor(QStringLiteral("PF_VALOR_FOLHA"), QStringLiteral("PAGVALOR"))});
    fecha(d, QStringLiteral("PF"), perfil);
    // The sum of the rows the file holds.
    d.colunasSomatorio = {QStringLiteral("PF_VALOR_FOLHA")};
    d.recusaDetalhada = recusaFolhas(QStringLiteral("613-Pagamento de Folhas"));
    return d;
}

// Starts from the current payroll description and changes only what differs. The reference column
// is replaced in place, which keeps its position among the elements. It is found by the exact
// spelling "PF_DATA_REFERNECIA": renaming it in DescricaoFolhasPF613 alone would leave the current
// rule in force here without any error.
DescricaoRegistroSim DescricaoFolhas2009PF613()
{
    DescricaoRegistroSim d = DescricaoFolhasPF613(PerfilSim{2009, false});
    d.filtroUnidade.reset();
    d.arquivo.bloco = QStringLiteral("B");
    d.arquivo.ordem = QStringLiteral("23");
    // The reference is the competence's month, whatever the payroll's.
    for (ElementoSim &e : d.elementos)
        if (e.coluna == QLatin1String("PF_DATA_REFERNECIA"))
            e = elemento::anoMes(QStringLiteral("PF_DATA_REFERNECIA"));
    // Replaces the handler set by the current form; only the table name in the findings changes.
    d.recusaDetalhada = recusaFolhas(QStringLiteral("Pagamento de Folhas"));
    return d;
}

namespace {
// What the CP605 writer runs.
DescricaoRegistroSim DescricaoCP605Sim(const SimContexto &ctx)
{
    // CP605Click and the registry both build the description here, so a run started either way
    // uses the same one.
    return DescricaoChequesCP605(PerfilSim::de(ctx));
}
}

void CP605Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoCP605Sim(ctx), ctx, db);
}

void PF613Click(SimContexto &ctx, platform::Database &db)
{
    ExecutaRegistroSim(DescricaoFolhasPF613(PerfilSim::de(ctx)), ctx, db);
}

// The current writers are registered by a function that builds their description from the context.
// The 2009 forms are registered as functions that run them, under keys of their own and for the
// older window, because their descriptions take nothing from the context.
void RegistraEscritoresDocumentosPagamento(RegistroEscritoresSim &registro)
{
    registro.registraDescrito(QStringLiteral("CP605"), DescricaoCP605Sim);
    registro.registraDescrito(QStringLiteral("PF613"),
                              [](const SimContexto &c) { return DescricaoFolhasPF613(PerfilSim::de(c)); });
    registro.registra(
        QStringLiteral("CP605_2009"),
        [](SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(DescricaoCheques2009CP605(), ctx, db); },
        JanelaSimAntiga);
    registro.registra(
        QStringLiteral("PF613_2009"),
        [](SimContexto &ctx, platform::Database &db) { ExecutaRegistroSim(DescricaoFolhas2009PF613(), ctx, db); },
        JanelaSimAntiga);
}
