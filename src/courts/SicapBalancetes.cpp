// The budget alterations and the expense, verification and revenue balances
// of the bimester send.
#include "SicapArquivos.h"

namespace courts {

namespace {

// Columns fixed at zero take this constant, whatever the source row holds. They are still bound as
// numbers when the column comes from ColunaValor.
ValorSicap zero() { return Constante(QStringLiteral("0")); }

// Carries the amount as a Currency inside the variant, with no detour through a double, so its
// four decimals reach the column unchanged.
QVariant valor(const Currency &v) { return QVariant::fromValue(v); }

// An amount divided to four decimals, half away from zero.
Currency dividido(const Currency &v, std::int64_t divisor)
{
    // The work is done on whole units of a ten-thousandth, so no floating point enters. 1000 is
    // 10000000 units: by 12, (10000000 + 6) / 12 gives 833333, which is 83.3333; by 6, (10000000 +
    // 3) / 6 gives 1666667, which is 166.6667.
    const std::int64_t u = v.units();
    // Half the divisor, added before an integer division that truncates, is what rounds. This is
    // exact for the even divisors used below, 12 and 6.
    const std::int64_t metade = divisor / 2;
    // Integer division truncates toward zero, so a negative amount is negated, rounded and negated
    // back. With divisor 6, 9 units give 2 and -9 units give -2; adding the half to a negative
    // number directly would round it the wrong way.
    return Currency::fromUnits(u < 0 ? -((-u + metade) / divisor) : (u + metade) / divisor);
}

// Read-only kinds: the file is what the table holds.
TipoSicap soLeitura(const QString &botao, const QString &raiz, const QString &tabela, const QString &progresso,
                    std::vector<ColunaSicap> colunas)
{
    // The source statement is empty and the explicit {} replaces the default :UG parameter, since
    // no source is queried for these kinds.
    TipoSicap t = DescreveTipoSicap(botao, raiz, tabela, progresso, QString(), std::move(colunas), {});
    // Must be set here: a TipoSicap starts as Tabela, the kind whose rows are staged from a source
    // statement.
    t.preparo = TipoSicap::Preparo::SoLeitura;
    return t;
}

// For tables whose column and XML element share one name: that name serves as the field read and
// as the column written.
ColunaSicap texto(const char *nome) { return ColunaTexto(QString::fromLatin1(nome), Campo(QString::fromLatin1(nome))); }
ColunaSicap quantia(const char *nome)
{
    // Same pairing as texto, but written in the amount form, such as 1500,5.
    return ColunaValor(QString::fromLatin1(nome), Campo(QString::fromLatin1(nome)));
}

// --- Decrees ------------------------------------------------------------------

// The alteration type of a decree detail; a detail no type fits has none
// (no value: it is not staged).
QVariant tipoAlteracao(const LinhaSicap &l)
{
    // A null type reads as "", which matches none of the letters below and so ends without a
    // value.
    const QString tipo = l.texto(QStringLiteral("CADTIPO"));
    // Types A and X have one code each and return before the source amounts are looked at.
    if (tipo == u"A")
        return QStringLiteral("09");
    if (tipo == u"X")
        return QStringLiteral("11");
    if (tipo != u"S" && tipo != u"E")
        return {};
    // Types S and E share the four source fields but not the codes: S uses 01 to 04 and E uses 05
    // to 08, each E code being the S code plus four.
    const bool suplementar = tipo == u"S";
    // The order of this table is a rule: the first field above zero decides. A detail of type S
    // with CADCREDITO 500 and CADEXCESSO 300 gets 04, because CADCREDITO is tested before
    // CADEXCESSO.
    const std::pair<const char *, const char *> fontes[] = {
        {"CADANULACAO", suplementar ? "03" : "07"},
        {"CADCREDITO", suplementar ? "04" : "08"},
        {"CADEXCESSO", suplementar ? "02" : "06"},
        {"CADSUPERAVIT", suplementar ? "01" : "05"},
    };
    for (const auto &[campo, codigo] : fontes)
        if (Currency::fromVariant(l.valor(QString::fromLatin1(campo))) > Currency())
            return QString::fromLatin1(codigo);
    // An S or E detail with no source amount above zero also ends here. The invalid variant leaves
    // TIPOALTERACAO unset, which keeps the whole row out of the staging table.
    return {};
}

// A field of the detail's appropriation row (its first managing unit and
// fund source); empty when the appropriation, its unit's managing unit or
// its fund source is missing.
ValorSicap daDotacao(const QString &campo)
{
    // The field name is captured by value because the rule is stored in a static kind and runs
    // long after this call has returned.
    return Regra([campo](const LinhaSicap &l) {
        // Both links are tested whichever field is asked for, so the columns built by this rule
        // are filled together or left blank together. A detail whose appropriation exists but has
        // no fund source therefore loses its organ and unit as well.
        const bool achada =
            !l.valor(QStringLiteral("UOGUNIDADEGESTORA")).isNull() && !l.valor(QStringLiteral("DPFCOD")).isNull();
        // An empty string is still a valid variant, unlike the {} of tipoAlteracao, so a detail
        // without its appropriation is staged with blank keys and not dropped.
        return QVariant(achada ? l.texto(campo) : QString());
    });
}

// --- Expense balance ------------------------------------------------------------

// The period's sums of the row's appropriation in a look-up.
ValorSicap somaDaDotacao(const char *consulta, const char *campo)
{
    // Both names are turned into owned strings in the capture, so the stored rule doesn't depend
    // on the pointers passed in.
    return Regra([consulta = QString::fromLatin1(consulta), campo = QString::fromLatin1(campo)](const LinhaSicap &l) {
        // The look-up key is DOTREDUZIDO alone. Rows of one appropriation that differ only in fund
        // source or managing unit therefore carry the same sums.
        return valor(Currency::fromVariant(l.consulta(consulta, l.texto(QStringLiteral("DOTREDUZIDO")), campo)));
    });
}

// Decides whether an expense balance row is staged. Credits are left out of the total, so an
// appropriation that only received a credit in the period doesn't appear.
Currency movimentoDaDotacao(const LinhaSicap &l)
{
    Currency total;
    // These names must match the look-ups declared in TipoBalanceteDespesaSicap. A name without a
    // look-up reads as null and raises no error.
    for (const char *c : {"EMPENHOS", "LIQUIDACOES", "PAGAMENTOS"})
        total += Currency::fromVariant(
            l.consulta(QString::fromLatin1(c), l.texto(QStringLiteral("DOTREDUZIDO")), QStringLiteral("VALOR")));
    return total;
}

// Builds the CREDITOS look-up with one row per appropriation and ten sums. Each alias is the type,
// an underscore and the field: S with CADANULACAO gives S_CADANULACAO, which sums that field over
// the details of type S and counts 0 for the others.
QString somaDeCreditos()
{
    QString somas;
    for (const char *tipo : {"S", "E"})
        for (const char *campo : {"CADANULACAO", "CADSUPERAVIT", "CADEXCESSO", "CADCREDITO"})
            somas += QStringLiteral(", SUM(CASE WHEN D.CADTIPO = '%1' THEN D.%2 ELSE 0 END) AS %1_%2")
                         .arg(QString::fromLatin1(tipo), QString::fromLatin1(campo));
    // Types X and A aren't split by source, in line with tipoAlteracao, so their whole CADVALOR is
    // summed.
    for (const char *tipo : {"X", "A"})
        somas += QStringLiteral(", SUM(CASE WHEN D.CADTIPO = '%1' THEN D.CADVALOR ELSE 0 END) AS %1_CADVALOR")
                     .arg(QString::fromLatin1(tipo));
    // CADDOTACAO has to stay the first column, because a look-up takes its key from there. The
    // grouping gives each appropriation a single row, so no sum is lost to the rule that keeps the
    // first row of a key. Both ends of the period are included.
    return QStringLiteral("SELECT D.CADDOTACAO") + somas
           + QStringLiteral(
               " FROM CREDITOADICIONAL C JOIN CREDITOADICIONALDETALHE D ON D.CADCREDITOADICIONAL = C.CRACOD"
               " WHERE C.CRADATADECRETO BETWEEN :INICIO AND :FIM GROUP BY D.CADDOTACAO");
}

// --- Revenue balance ------------------------------------------------------------

bool analitica(const LinhaSicap &l) { return l.texto(QStringLiteral("NATTIPO")) == u"1"; }

// The classification's budget row: its own for an analytic one, its
// category's first for any other.
QVariant doOrcamento(const LinhaSicap &l, const QString &campo)
{
    // An analytic code such as 11120101 is looked up whole in ORCAMENTO; any other code is cut to
    // its first digit, here 1, and looked up in CATEGORIA. The cut must stay equal to the key
    // expression of the CATEGORIA statement, or nothing is found.
    const QString natureza = l.texto(QStringLiteral("NATCOD"));
    return analitica(l) ? l.consulta(QStringLiteral("ORCAMENTO"), natureza, campo)
                        : l.consulta(QStringLiteral("CATEGORIA"), natureza.left(1), campo);
}

ValorSicap textoDoOrcamento(const char *campo)
{
    return Regra([campo = QString::fromLatin1(campo)](const LinhaSicap &l) {
        // A classification without a budget row gives a null, which toString turns into empty
        // text. The rule so still yields a value and the classification stays in the file with
        // these fields blank.
        return QVariant(doOrcamento(l, campo).toString());
    });
}

// An amount of an analytic classification; 0 for any other.
ValorSicap valorAnalitico(std::function<Currency(const LinhaSicap &)> quantia)
{
    // The inner function isn't called for a classification that isn't analytic, so grouping lines
    // show 0 and not a total of the lines beneath them.
    return Regra(
        [quantia = std::move(quantia)](const LinhaSicap &l) { return valor(analitica(l) ? quantia(l) : Currency()); });
}

Currency previsao(const LinhaSicap &l)
{
    // Takes PREVALOR from the one row kept for the classification, the first in the order of
    // linhasDoOrcamento; it isn't a sum over several forecast rows.
    return Currency::fromVariant(
        l.consulta(QStringLiteral("ORCAMENTO"), l.texto(QStringLiteral("NATCOD")), QStringLiteral("PREVALOR")));
}

Currency receita(const LinhaSicap &l, const QString &consulta)
{
    // The look-up name chooses the span: PERIODO for the dates of the send, ACUMULADA for
    // everything up to its last day. Both are keyed by the full classification code.
    return Currency::fromVariant(l.consulta(consulta, l.texto(QStringLiteral("NATCOD")), QStringLiteral("VALOR")));
}

QString linhasDoOrcamento(const QString &chave)
{
    // The key is pasted in as SQL and not bound, so it must be a column expression written in the
    // code, never data. Sorting by it and then by ORCCOD, PRECOD and managing unit fixes which row
    // a repeated key keeps; changing that order changes the organ, unit, fund source and forecast
    // reported. The inner joins leave out budget rows without a managing unit or a forecast.
    return QStringLiteral("SELECT ") + chave
           + QStringLiteral(", G.UOGUNIDADEGESTORA, O.ORCORGAO, O.ORCUNIDADE, P.PREFONTERECURSO, P.PREVALOR"
                            " FROM UND_ORC_UND_GES G"
                            " JOIN ORCAMENTORECEITA O ON O.ORCORGAO = G.UOGORGAO AND O.ORCUNIDADE = G.UOGUNIDADE"
                            " JOIN PREVISAOFONTERECEITA P ON P.PRENATUREZARECEITA = O.ORCNATUREZARECEITA"
                            " ORDER BY 1, O.ORCCOD, P.PRECOD, G.UOGUNIDADEGESTORA");
}

} // namespace

// --- Alterations ------------------------------------------------------------------

const TipoSicap &TipoAlteracaoLeiSicap()
{
    // Built once, on the first call, and then shared by reference. The unit, bimester and exercise
    // are listed as plain fields instead of through ChavesSicap, because they're read from the
    // table and not taken from the run context.
    static const TipoSicap tipo = soLeitura(
        QStringLiteral("AltLei"), QStringLiteral("AlteracaoLei"), QStringLiteral("SCP_ALTERACAOLEI"),
        QStringLiteral("AlteracaoLei"),
        {texto("IDUNIDADEGESTORA"), texto("BIMESTRE"), texto("EXERCICIO"), texto("NUMEROLEIALTERACAO"),
         ColunaData(QStringLiteral("DATAPUBLICACAOLEIALTERACAO"), Campo(QStringLiteral("DATAPUBLICACAOLEIALTERACAO"))),
         texto("LEI"), texto("PERCENTUALCREDITOADICIONAL")});
    return tipo;
}

// The left joins keep a detail whose appropriation, managing unit or fund source is missing;
// daDotacao then blanks its keys. Joining only the lowest DPFCOD keeps an appropriation with
// several fund sources from repeating the detail, so its value is staged once. Passing daDotacao
// on to ColunasDaDotacaoSicap applies the same blanking to the functional classification.
const TipoSicap &TipoDecretoAlteracaoSicap()
{
    // The details of the credits decreed in the period, whatever the managing unit chosen.
    static const TipoSicap tipo = DescreveTipoSicap(
        QStringLiteral("Decretos"), QStringLiteral("DecretoAlteracaoOrcamentaria"),
        QStringLiteral("SCP_DECRETOALTERACAOORCAMENTARI"), QStringLiteral("DecretoAlteracaoOrcamentaria"),
        QStringLiteral("SELECT C.CRADATADECRETO, X.CADCOD, X.CADSEQDIA, X.CADTIPO, X.CADANULACAO, X.CADCREDITO,"
                       " X.CADEXCESSO, X.CADSUPERAVIT, X.CADVALOR, D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO,"
                       " D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, D.DOTNUMIDENT, D.DOTELEMENTO, ")
            + UnidadeGestoraDaUnidadeSicap(QStringLiteral("D.DOTCODORGAO"), QStringLiteral("D.DOTCODUNIDADE"))
            + QStringLiteral(
                " AS UOGUNIDADEGESTORA, F.DPFCOD, F.DPFCODFONTE"
                " FROM CREDITOADICIONAL C JOIN CREDITOADICIONALDETALHE X ON X.CADCREDITOADICIONAL = C.CRACOD"
                " LEFT JOIN DOTACOES D ON D.DOTREDUZIDO = X.CADDOTACAO"
                " LEFT JOIN DOTACOESPORFONTE F ON F.DPFCOD = (SELECT MIN(P.DPFCOD) FROM DOTACOESPORFONTE P"
                " WHERE P.DPFREDUZIDO = D.DOTREDUZIDO)"
                " WHERE C.CRADATADECRETO BETWEEN :INICIO AND :FIM ORDER BY X.CADCOD"),
        ChavesSicap(daDotacao(QStringLiteral("UOGUNIDADEGESTORA")),
                    ColunasDaDotacaoSicap(
                        {ColunaTexto(QStringLiteral("IDRUBRICADESPESA"), daDotacao(QStringLiteral("DOTELEMENTO"))),
                         ColunaTexto(QStringLiteral("IDRECURSOVINCULADO"), daDotacao(QStringLiteral("DPFCODFONTE"))),
                         ColunaTexto(QStringLiteral("NUMERODOCUMENTO"), Campo(QStringLiteral("CADCOD"))),
                         ColunaData(QStringLiteral("DATADOCUMENTO"), Campo(QStringLiteral("CRADATADECRETO"))),
                         ColunaData(QStringLiteral("DATAALTERACAO"), Campo(QStringLiteral("CRADATADECRETO"))),
                         ColunaTexto(QStringLiteral("NUMEROALTERACAO"), Campo(QStringLiteral("CADSEQDIA"))),
                         ColunaTexto(QStringLiteral("TIPOALTERACAO"), Regra(tipoAlteracao)),
                         ColunaValor(QStringLiteral("VALORALTERACAO"), Campo(QStringLiteral("CADVALOR")))},
                        daDotacao)),
        PeriodoSicap);
    return tipo;
}

// --- Balances -------------------------------------------------------------------

const TipoSicap &TipoBalanceteDespesaSicap()
{
    // Every appropriation, fund source and managing unit; staged when the period
    // moved it (commitments, liquidations or payments).
    static const TipoSicap tipo = [] {
        // The managing unit comes from the joined source row and not from the unit typed for the
        // run, so one pass covers the units linked to each appropriation.
        std::vector<ColunaSicap> colunas =
            ChavesSicap(Campo(QStringLiteral("UOGUNIDADEGESTORA")),
                        ColunasDaDotacaoSicap(
                            {ColunaTexto(QStringLiteral("IDRUBRICADESPESA"), Campo(QStringLiteral("DOTELEMENTO"))),
                             ColunaTexto(QStringLiteral("IDRECURSOVINCULADO"), Campo(QStringLiteral("DPFCODFONTE"))),
                             ColunaValor(QStringLiteral("DOTACAOINICIAL"), Campo(QStringLiteral("DOTVALOR"))),
                             ColunaValor(QStringLiteral("ATUALIZACAOMONETARIA"), zero())}));
        // Pairs each column with an alias made by somaDeCreditos. The two lists must change
        // together, since an alias the look-up lacks reads as null without an error.
        const std::pair<const char *, const char *> creditos[] = {
            {"CSUPLEMENTARREDUCAODOTA", "S_CADANULACAO"},   {"CREDITOSUPLEMENTARSUPERAVIT", "S_CADSUPERAVIT"},
            {"CREDITOSUPLEMENTAREXCESSO", "S_CADEXCESSO"},  {"CREDITOSUPLEMENTAROPERACAO", "S_CADCREDITO"},
            {"CREDITOESPECIALREDUCAODOT", "E_CADANULACAO"}, {"CREDITOESPECIALSUPERAVIT", "E_CADSUPERAVIT"},
            {"CREDITOESPECIALEXCESSO", "E_CADEXCESSO"},     {"CREDITOESPECIALOPERACAO", "E_CADCREDITO"},
            {"CREDITOEXTRAORDINARIO", "X_CADVALOR"},        {"REDUCAODOTACAOORCAMENTARIA", "A_CADVALOR"},
        };
        for (const auto &[coluna, soma] : creditos)
            colunas.push_back(ColunaValor(QString::fromLatin1(coluna), somaDaDotacao("CREDITOS", soma)));
        // One twelfth of the initial appropriation, rounded by dividido and used for both monthly
        // columns: a DOTVALOR of 1000 gives 83.3333 in each, and the rounding remainder isn't
        // carried over.
        const ValorSicap duodecimo = Regra([](const LinhaSicap &l) {
            return valor(dividido(Currency::fromVariant(l.valor(QStringLiteral("DOTVALOR"))), 12));
        });
        colunas.push_back(ColunaValor(QStringLiteral("SUPLEMENTARECURSOVINCULADO"), zero()));
        colunas.push_back(ColunaValor(QStringLiteral("REDUCAORECURSOVINCULADO"), zero()));
        colunas.push_back(ColunaValor(QStringLiteral("CRONOGRAMADESENMENSAL1"), duodecimo));
        colunas.push_back(ColunaValor(QStringLiteral("CRONOGRAMADESENMENSAL2"), duodecimo));
        // These three columns show the same sums that movimentoDaDotacao adds up, so a staged row
        // has at least one of them above zero.
        colunas.push_back(ColunaValor(QStringLiteral("VALOREMPENHADO"), somaDaDotacao("EMPENHOS", "VALOR")));
        colunas.push_back(ColunaValor(QStringLiteral("VALORLIQUIDADO"), somaDaDotacao("LIQUIDACOES", "VALOR")));
        colunas.push_back(ColunaValor(QStringLiteral("VALORPAGO"), somaDaDotacao("PAGAMENTOS", "VALOR")));
        for (const char *c : {"VALORLIMITADOLRF", "VALORRECOMPOSICAODOTACAOLRF", "VLPREVISTOREALIZADOFINEXERCLRF",
                              "AUMENTOMOVIMENTOORCAMENTOQDD", "REDUCAOMOVIMENTOORCAMENTOQDD"})
            colunas.push_back(ColunaValor(QString::fromLatin1(c), zero()));
        // The inner joins give one row for each combination of managing unit and fund source: an
        // appropriation with two fund sources and one managing unit yields two rows, and one
        // lacking either yields none. The statement has no parameters, hence the {} in place of
        // the default :UG.
        TipoSicap t = DescreveTipoSicap(
            QStringLiteral("BalDesp"), QStringLiteral("BalanceteDespesa"), QStringLiteral("SCP_BALANCETEDESPESA"),
            QStringLiteral("BalanceteDespesa"),
            QStringLiteral(
                "SELECT G.UOGUNIDADEGESTORA, D.DOTREDUZIDO, D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO,"
                " D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, D.DOTNUMIDENT, D.DOTELEMENTO, F.DPFCODFONTE, D.DOTVALOR"
                " FROM UND_ORC_UND_GES G"
                " JOIN DOTACOES D ON D.DOTCODORGAO = G.UOGORGAO AND D.DOTCODUNIDADE = G.UOGUNIDADE"
                " JOIN DOTACOESPORFONTE F ON F.DPFREDUZIDO = D.DOTREDUZIDO"
                " ORDER BY D.DOTREDUZIDO, G.UOGUNIDADEGESTORA, F.DPFCOD"),
            std::move(colunas), {});
        // Grouped sums read once before the source, which spares a query for every row.
        // Liquidations and payments reach the appropriation through their commitment but are
        // selected by their own date: a January commitment paid in March counts as paid in the
        // second bimester and as committed in the first.
        t.consultas = {
            {QStringLiteral("CREDITOS"), somaDeCreditos(), PeriodoSicap},
            {QStringLiteral("EMPENHOS"),
             QStringLiteral("SELECT EMPDOTACAO, SUM(EMPVALOR) AS VALOR FROM EMPENHO"
                            " WHERE EMPDATA BETWEEN :INICIO AND :FIM GROUP BY EMPDOTACAO"),
             PeriodoSicap},
            {QStringLiteral("LIQUIDACOES"),
             QStringLiteral("SELECT E.EMPDOTACAO, SUM(L.LIQVALOR) AS VALOR FROM LIQUIDACAO L"
                            " JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO"
                            " WHERE L.LIQDATA BETWEEN :INICIO AND :FIM GROUP BY E.EMPDOTACAO"),
             PeriodoSicap},
            {QStringLiteral("PAGAMENTOS"),
             QStringLiteral("SELECT E.EMPDOTACAO, SUM(P.PAGVALOR) AS VALOR FROM PAGAMENTO P"
                            " JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO"
                            " WHERE P.PAGDATA BETWEEN :INICIO AND :FIM GROUP BY E.EMPDOTACAO"),
             PeriodoSicap},
        };
        // The total must be above zero. Commitments of 100 with nothing liquidated or paid are
        // enough to stage the row; a total of exactly 0 is not.
        t.aceita = [](const LinhaSicap &l) { return movimentoDaDotacao(l) > Currency(); };
        return t;
    }();
    return tipo;
}

// The opening balances, movements and closing balances go through quantia and come out in the
// amount form; the other fields are written as the text the table holds.
const TipoSicap &TipoBalanceteVerificacaoSicap()
{
    // Filled by other programs; the progress labels stay as they are.
    static const TipoSicap tipo = soLeitura(
        QStringLiteral("BalVeri"), QStringLiteral("BalanceteVerificacao"), QStringLiteral("SCP_BALANCETEVERIFICACAO"),
        QString(),
        {texto("IDUNIDADEGESTORA"), texto("BIMESTRE"), texto("EXERCICIO"), texto("IDORGAO"),
         texto("IDUNIDADEORCAMENTARIA"), texto("CONTACONTABIL"), quantia("SALDOANTERIORCONTADEVEDORA"),
         quantia("SALDOANTERIORCONTACREDORA"), quantia("MOVIMENTOCONTADEVEDORA"), quantia("MOVIMENTOCONTACREDORA"),
         quantia("SALDOATUALCONTADEVEDORA"), quantia("SALDOATUALCONTACREDORA"), texto("DESCRICAO"),
         texto("ESCRITURACAO"), texto("INDICADORSUPERAVITFINANCEIRO"), texto("NUMERONIVELCONTA"),
         texto("NATUREZAINFORMACAO"), texto("TIPOBALANCETE")});
    return tipo;
}

const TipoSicap &TipoBalanceteReceitaSicap()
{
    // Every revenue classification, with its budget row and its gross revenue.
    static const TipoSicap tipo = [] {
        // Nothing filters the source rows here, so classifications without budget or revenue are
        // staged too, with blank keys or zero amounts. The source statement takes no parameters,
        // which is why {} closes the call.
        TipoSicap t = DescreveTipoSicap(
            QStringLiteral("BalRec"), QStringLiteral("BalanceteReceita"), QStringLiteral("SCP_BALANCETERECEITA"),
            QStringLiteral("BalanceteReceita"),
            QStringLiteral("SELECT NATCOD, NATTIPO, NATNOME, NATNIVEL FROM NATUREZARECEITA ORDER BY NATCOD"),
            ChavesSicap(
                textoDoOrcamento("UOGUNIDADEGESTORA"),
                {ColunaTexto(QStringLiteral("IDORGAO"), textoDoOrcamento("ORCORGAO")),
                 ColunaTexto(QStringLiteral("IDUNIDADEORCAMENTARIA"), textoDoOrcamento("ORCUNIDADE")),
                 ColunaTexto(QStringLiteral("CONTACONTABIL"), Constante(QStringLiteral("66666666666666666"))),
                 ColunaTexto(QStringLiteral("IDCONTARECEITAORCAMENTARIA"), Campo(QStringLiteral("NATCOD"))),
                 ColunaTexto(QStringLiteral("IDRECURSOVINCULADO"), Regra([](const LinhaSicap &l) {
                                 // Only an analytic classification names its fund source. The
                                 // others still take managing unit, organ and unit from their
                                 // category's first budget row, but leave this field blank.
                                 return QVariant(analitica(l)
                                                     ? doOrcamento(l, QStringLiteral("PREFONTERECURSO")).toString()
                                                     : QString());
                             })),
                 ColunaValor(QStringLiteral("VALORRECEITAORCADAINICIAL"), valorAnalitico(previsao)),
                 ColunaValor(QStringLiteral("VALORRECEITAORCADAATUALIZADA"), valorAnalitico(previsao)),
                 ColunaValor(QStringLiteral("METAARRECADACAOBIMESTRAL"),
                             valorAnalitico([](const LinhaSicap &l) { return dividido(previsao(l), 6); })),
                 ColunaValor(QStringLiteral("VALORRECEITAREALIZADABIMESTRAL"),
                             valorAnalitico([](const LinhaSicap &l) { return receita(l, QStringLiteral("PERIODO")); })),
                 ColunaValor(QStringLiteral("VALORRECEITAREALIZADAACUMULADA"), valorAnalitico([](const LinhaSicap &l) {
                                 return receita(l, QStringLiteral("ACUMULADA"));
                             })),
                 ColunaTexto(QStringLiteral("DESCRICAO"), Campo(QStringLiteral("NATNOME"))),
                 ColunaTexto(QStringLiteral("TIPONIVELCONTA"), Regra([](const LinhaSicap &l) {
                                 // Follows the same test as the amounts, so a row marked S always
                                 // carries zeros in the columns built by valorAnalitico.
                                 return QVariant(analitica(l) ? QStringLiteral("A") : QStringLiteral("S"));
                             })),
                 ColunaTexto(QStringLiteral("NUMERONIVELCONTA"), Campo(QStringLiteral("NATNIVEL"))),
                 ColunaTexto(QStringLiteral("CARACTERISTICAPECULIAR"), Constante(QStringLiteral("000")))}),
            {});
        // PERIODO and ACUMULADA differ only in their date filter. ORCAMENTO and CATEGORIA are one
        // statement under two keys, the full code and its first character, and doOrcamento chooses
        // between them.
        t.consultas = {
            {QStringLiteral("PERIODO"),
             QStringLiteral("SELECT REOCLASSIFICACAO, SUM(REOVALOR) AS VALOR FROM RECEITA_ORC"
                            " WHERE REODATARECEITA BETWEEN :INICIO AND :FIM GROUP BY REOCLASSIFICACAO"),
             PeriodoSicap},
            {QStringLiteral("ACUMULADA"),
             QStringLiteral("SELECT REOCLASSIFICACAO, SUM(REOVALOR) AS VALOR FROM RECEITA_ORC"
                            " WHERE REODATARECEITA <= :FIM GROUP BY REOCLASSIFICACAO"),
             [](const ContextoSicap &ctx) {
                 // Binds :FIM alone because this statement has no :INICIO; PeriodoSicap would
                 // supply both.
                 return platform::Params{{QStringLiteral("FIM"), ctx.DataFinalBimestre}};
             }},
            {QStringLiteral("ORCAMENTO"), linhasDoOrcamento(QStringLiteral("O.ORCNATUREZARECEITA")), {}},
            {QStringLiteral("CATEGORIA"),
             linhasDoOrcamento(QStringLiteral("UDF_COPY(O.ORCNATUREZARECEITA, 1, 1)")),
             {}},
        };
        return t;
    }();
    return tipo;
}

}
