// The registers of the budget send, and the creditors, laws, budget, fiscal
// targets and send information that open a bimester send.
#include "SicapArquivos.h"

namespace courts {

namespace {

// A classification of a level below 7 groups others ("S"); the rest take postings ("A").
ValorSicap tipoNivel()
{
    // The rule reads NATNIVEL from the row at hand, so a query whose kind uses it must select that
    // column. The boundary is strict: level 6 still gives "S", level 7 gives "A".
    return Regra([](const LinhaSicap &l) {
        return QVariant(l.inteiro(QStringLiteral("NATNIVEL")) < 7 ? QStringLiteral("S") : QStringLiteral("A"));
    });
}

// The budget structure the managing unit's appropriations use: each code once.
QString usadoPelasDotacoes(const QString &colunas, const QString &tabela, const QString &juncao, const QString &ordem)
{
    // The four arguments go into the SQL as they stand, so callers pass fixed text. The aliases D
    // and G are taken here, and the caller's table needs another one. DISTINCT is what reduces
    // many appropriations to one row per code: a function used by forty appropriations would
    // otherwise come forty times. The sort column should be among the selected ones, as it is for
    // each caller, because the sort runs over the distinct rows.
    return QStringLiteral("SELECT DISTINCT G.UOGUNIDADEGESTORA, ") + colunas + QStringLiteral(" FROM ") + tabela
           + QStringLiteral(" JOIN DOTACOES D ON ") + juncao
           + QStringLiteral(" JOIN UND_ORC_UND_GES G ON G.UOGORGAO = D.DOTCODORGAO AND G.UOGUNIDADE = D.DOTCODUNIDADE"
                            " WHERE G.UOGUNIDADEGESTORA = :UG ORDER BY ")
           + ordem;
}

// A whole classification registry, used or not.
TipoSicap classificacoes(const QString &botao, const QString &raiz, const QString &tabela, const QString &registro,
                         const QString &codigo)
{
    // The registry's name is joined into the query, so any table passed here must have NATCOD,
    // NATNOME and NATNIVEL. The query has no unit column and no :UG, which is why the unit key
    // comes from UnidadeGestora() rather than from a field, and why the last argument is empty.
    // Only the name of the code's column differs between the staging tables, hence the `codigo`
    // argument.
    return DescreveTipoSicap(
        botao, raiz, tabela, raiz,
        QStringLiteral("SELECT NATCOD, NATNOME, NATNIVEL FROM ") + registro + QStringLiteral(" ORDER BY NATCOD"),
        ChavesSicap(UnidadeGestora(), {ColunaTexto(codigo, Campo(QStringLiteral("NATCOD"))),
                                       ColunaTexto(QStringLiteral("NOME"), Campo(QStringLiteral("NATNOME"))),
                                       ColunaTexto(QStringLiteral("TIPONIVEL"), tipoNivel()),
                                       ColunaTexto(QStringLiteral("NUMERONIVEL"), Campo(QStringLiteral("NATNIVEL")))}),
        {});
}

// The law's share of additional credit: the fraction times 100 in the
// pinned number form, cut to four characters without a trailing comma.
QVariant percentualCredito(const LinhaSicap &l)
{
    // The multiplication happens in Currency, before any text is made, so the cut works on the
    // finished percentage and drops digits without rounding. A fraction of 0.25 becomes 25; if
    // that is written as 25,00, the first four characters are 25,0.
    QString p = ValorMonetarioSicap(Currency::fromVariant(l.valor(QStringLiteral("LEIPERCENTUAL"))) * 100).left(4);
    // A comma can only be the fourth character when three digits stand before it: 100,00 is cut to
    // "100," and then becomes "100". With one or two digits before the comma the text is left as
    // cut.
    if (p.endsWith(u','))
        p.chop(1);
    return p;
}

// The number and date of the last law of a type, by its code, into the
// managing unit's staged rows; nothing changes when there is no such law.
AtualizacaoSicap leiPorTipo(const QString &tipo, const QString &numero, const QStringList &datas)
{
    // The closing parenthesis belongs to the subselect that each use below opens, so this text is
    // only valid after "(SELECT FIRST 1" and a column. Ordering by LEICOD descending makes the
    // first row the law with the highest code, whatever its date.
    const QString ultima =
        QStringLiteral(" FROM LEIMUNICIPAL WHERE LEITIPO = '") + tipo + QStringLiteral("' ORDER BY LEICOD DESC)");
    // The number and the dates are fetched by separate subselects. They describe the same law
    // because they share the type and the order held in `ultima`; changing one of them alone could
    // pair a number with another law's date.
    QString sql = QStringLiteral("UPDATE SCP_LEIORCAMENTARIA SET ") + numero
                  + QStringLiteral(" = (SELECT FIRST 1 LEINUMERO") + ultima;
    // The columns listed all receive the same LEIDATA, so a law's own date and its publication
    // date come out equal. An empty list would update the number alone.
    for (const QString &d : datas)
        sql += QStringLiteral(", ") + d + QStringLiteral(" = (SELECT FIRST 1 LEIDATA") + ultima;
    // Without the EXISTS test a missing law would make the subselects yield null and wipe the
    // values already staged. The unit condition keeps the rows of other managing units as they
    // are.
    sql += QStringLiteral(" WHERE IDUNIDADEGESTORA = :UG AND EXISTS (SELECT 1 FROM LEIMUNICIPAL WHERE LEITIPO = '")
           + tipo + QStringLiteral("')");
    // Only the unit is bound as a parameter, as text and at the time the update runs. The type is
    // already part of the SQL, so it must remain a plain literal without quotes, as in the calls
    // below.
    return {sql, [](const ContextoSicap &ctx) {
                return platform::Params{{QStringLiteral("UG"), QString::number(ctx.CodigoUnidadeGestora)}};
            }};
}

// Gives amounts that the send requires but that no query here supplies, such as the monthly and
// bimonthly targets.
ValorSicap zero() { return Constante(QStringLiteral("0")); }

ValorSicap contexto(std::function<QVariant(const ContextoSicap &)> valor)
{
    // Adapts a function of the send's context to the form of a row rule, so that a column can take
    // a value that no query field holds. The function is moved into the closure because the rule
    // lives on in a static description, long after this call has returned.
    return Regra([valor = std::move(valor)](const LinhaSicap &l) { return valor(l.contexto()); });
}

}

// --- The budget send --------------------------------------------------------

const TipoSicap &TipoOrgaoSicap()
{
    // The description is built on the first call and kept until the program ends, so callers may
    // hold the reference; the other kinds work the same way. The lambda is there because one field
    // is changed after the description is made. An organ with three units under the same managing
    // unit matches three times in the join, and DISTINCT brings it back to one row.
    static const TipoSicap tipo = [] {
        TipoSicap t =
            DescreveTipoSicap(QStringLiteral("bOrg"), QStringLiteral("Orgao"), QStringLiteral("SCP_ORGAO"),
                              QStringLiteral("Órgãos Municipais"),
                              QStringLiteral("SELECT DISTINCT G.UOGUNIDADEGESTORA, O.ORGCODIGO, O.ORGNOME FROM ORGAO O"
                                             " JOIN UND_ORC_UND_GES G ON G.UOGORGAO = O.ORGCODIGO"
                                             " WHERE G.UOGUNIDADEGESTORA = :UG ORDER BY O.ORGCODIGO"),
                              ChavesSicap(Campo(QStringLiteral("UOGUNIDADEGESTORA")),
                                          {ColunaTexto(QStringLiteral("IDORGAO"), Campo(QStringLiteral("ORGCODIGO"))),
                                           ColunaTexto(QStringLiteral("NOME"), Campo(QStringLiteral("ORGNOME")))}));
        // Set after DescreveTipoSicap has returned, so that this lower-case name is the one that
        // stays. It differs from the "Orgao" passed above, and the two must not be merged.
        t.raiz = QStringLiteral("orgao");
        return t;
    }();
    return tipo;
}

const TipoSicap &TipoUnidadeOrcamentariaSicap()
{
    // Units are matched by organ and unit code together, since the unit code is only looked up
    // within its organ. What is sent as the unit's identifier is UNDUNIFICADO, not the UNDCODIGO
    // used in the join. The CNPJ is read from the organ, so two units of one organ carry the same
    // one.
    static const TipoSicap tipo = DescreveTipoSicap(
        QStringLiteral("BUO"), QStringLiteral("UnidadeOrcamentaria"), QStringLiteral("SCP_UNIDADE"),
        QStringLiteral("UnidadeOrcamentaria"),
        QStringLiteral("SELECT DISTINCT G.UOGUNIDADEGESTORA, U.UNDUNIFICADO, O.ORGCODIGO, U.UNDNOME,"
                       " U.UNDTIPOUNIDADEADM, O.ORGCNPJ FROM ORGAO O"
                       " JOIN UND_ORC_UND_GES G ON G.UOGORGAO = O.ORGCODIGO"
                       " JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = G.UOGORGAO AND U.UNDCODIGO = G.UOGUNIDADE"
                       " WHERE G.UOGUNIDADEGESTORA = :UG ORDER BY O.ORGCODIGO, U.UNDUNIFICADO"),
        ChavesSicap(Campo(QStringLiteral("UOGUNIDADEGESTORA")),
                    {ColunaTexto(QStringLiteral("IDUNIDADEORCAMENTARIA"), Campo(QStringLiteral("UNDUNIFICADO"))),
                     ColunaTexto(QStringLiteral("IDORGAO"), Campo(QStringLiteral("ORGCODIGO"))),
                     ColunaTexto(QStringLiteral("NOME"), Campo(QStringLiteral("UNDNOME"))),
                     ColunaTexto(QStringLiteral("IDENTIFICADOR"), Campo(QStringLiteral("UNDTIPOUNIDADEADM"))),
                     ColunaTexto(QStringLiteral("CNPJ"), Campo(QStringLiteral("ORGCNPJ")))}));
    return tipo;
}

const TipoSicap &TipoFuncaoSicap()
{
    // Only functions that some appropriation of the managing unit refers to are sent; a function
    // nobody budgets for stays out. The key reads UOGUNIDADEGESTORA, which usadoPelasDotacoes
    // always selects first.
    static const TipoSicap tipo = DescreveTipoSicap(
        QStringLiteral("bFunc"), QStringLiteral("Funcao"), QStringLiteral("SCP_FUNCAO"), QStringLiteral("Funcao"),
        usadoPelasDotacoes(QStringLiteral("F.FUNCODIGO, F.FUNNOME"), QStringLiteral("FUNCOES F"),
                           QStringLiteral("D.DOTCODFUNCAO = F.FUNCODIGO"), QStringLiteral("F.FUNCODIGO")),
        ChavesSicap(Campo(QStringLiteral("UOGUNIDADEGESTORA")),
                    {ColunaTexto(QStringLiteral("IDFUNCAO"), Campo(QStringLiteral("FUNCODIGO"))),
                     ColunaTexto(QStringLiteral("NOME"), Campo(QStringLiteral("FUNNOME")))}));
    return tipo;
}

const TipoSicap &TipoProgramaSicap()
{
    // The description is selected for OBJETIVO and thereby takes part in the DISTINCT. Rows of one
    // program still fold into one, because its name and description come from the same PROGRAMAS
    // row for every appropriation that uses it.
    static const TipoSicap tipo = DescreveTipoSicap(
        QStringLiteral("bProg"), QStringLiteral("Programa"), QStringLiteral("SCP_PROGRAMA"), QStringLiteral("Programa"),
        usadoPelasDotacoes(QStringLiteral("P.PROCODIGO, P.PRONOME, P.PRODESCRICAO"), QStringLiteral("PROGRAMAS P"),
                           QStringLiteral("D.DOTCODPROGRAMA = P.PROCODIGO"), QStringLiteral("P.PROCODIGO")),
        ChavesSicap(Campo(QStringLiteral("UOGUNIDADEGESTORA")),
                    {ColunaTexto(QStringLiteral("IDPROGRAMA"), Campo(QStringLiteral("PROCODIGO"))),
                     ColunaTexto(QStringLiteral("NOME"), Campo(QStringLiteral("PRONOME"))),
                     ColunaTexto(QStringLiteral("OBJETIVO"), Regra([](const LinhaSicap &l) {
                                     // A description of 400 characters keeps its first 255; a
                                     // shorter one passes unchanged.
                                     return QVariant(l.texto(QStringLiteral("PRODESCRICAO")).left(255));
                                 })),
                     ColunaTexto(QStringLiteral("PUBLICOALVO"), Constante(QStringLiteral("Público em geral")))}));
    return tipo;
}

const TipoSicap &TipoProjetoAtividadeSicap()
{
    // The link to the appropriations is DOTNUMIDENT, the same value the commitment copies as
    // EMPPA. IDENTIFICADOR is fixed, so each row gets "02" whatever the record is.
    static const TipoSicap tipo = DescreveTipoSicap(
        QStringLiteral("bPA"), QStringLiteral("ProjetoAtividade"), QStringLiteral("SCP_PA"),
        QStringLiteral("ProjetoAtividade"),
        usadoPelasDotacoes(QStringLiteral("P.PRJNUMIDENT, P.PRJNOME"), QStringLiteral("PROJETOSATIVIDADES P"),
                           QStringLiteral("D.DOTNUMIDENT = P.PRJNUMIDENT"), QStringLiteral("P.PRJNUMIDENT")),
        ChavesSicap(Campo(QStringLiteral("UOGUNIDADEGESTORA")),
                    {ColunaTexto(QStringLiteral("IDPROJETOATIVIDADE"), Campo(QStringLiteral("PRJNUMIDENT"))),
                     ColunaTexto(QStringLiteral("IDENTIFICADOR"), Constante(QStringLiteral("02"))),
                     ColunaTexto(QStringLiteral("NOME"), Campo(QStringLiteral("PRJNOME")))}));
    return tipo;
}

const TipoSicap &TipoRecursoVinculadoSicap()
{
    // All fund sources are sent, whether or not an appropriation uses them. The query therefore
    // has no :UG, the unit key comes from UnidadeGestora() and the last argument is empty, unlike
    // the kinds built on usadoPelasDotacoes.
    static const TipoSicap tipo = DescreveTipoSicap(
        QStringLiteral("bFonteRec"), QStringLiteral("RecursoVinculado"), QStringLiteral("SCP_RECURSOVINCULADO"),
        QStringLiteral("RecursoVinculado"),
        QStringLiteral("SELECT FONCOD, FONNOME, FONOBJETIVO FROM FONTERECURSO ORDER BY FONCOD"),
        ChavesSicap(UnidadeGestora(),
                    {ColunaTexto(QStringLiteral("IDRECURSOVINCULADO"), Campo(QStringLiteral("FONCOD"))),
                     ColunaTexto(QStringLiteral("NOME"), Campo(QStringLiteral("FONNOME"))),
                     ColunaTexto(QStringLiteral("FINALIDADE"), Campo(QStringLiteral("FONOBJETIVO"))),
                     ColunaTexto(QStringLiteral("TIPO"), Constante(QStringLiteral("1")))}),
        {});
    return tipo;
}

const TipoSicap &TipoRubricaDespesaSicap()
{
    // Groups and posting accounts are both sent, told apart by TIPONIVEL. NATCOD becomes
    // IDRUBRICADESPESA here, the name under which the appropriation and commitment kinds send
    // their own expense classification.
    static const TipoSicap tipo = classificacoes(QStringLiteral("bRubDesp"), QStringLiteral("RubricaDespesa"),
                                                 QStringLiteral("SCP_RUBRICADESPESA"),
                                                 QStringLiteral("NATUREZADESPESA"), QStringLiteral("IDRUBRICADESPESA"));
    return tipo;
}

const TipoSicap &TipoRubricaReceitaSicap()
{
    // The name of the kind and the name of its staging table differ here: it is sent as
    // ContaReceitaOrcamentaria but staged in SCP_RUBRICARECEITA. The LoaReceita kind refers to the
    // same NATCOD as IDCONTARECEITAORCAMENTARIA.
    static const TipoSicap tipo = classificacoes(QStringLiteral("bRubRec"), QStringLiteral("ContaReceitaOrcamentaria"),
                                                 QStringLiteral("SCP_RUBRICARECEITA"),
                                                 QStringLiteral("NATUREZARECEITA"), QStringLiteral("IDRUBRICARECEITA"));
    return tipo;
}

// --- The bimester send's setting --------------------------------------------

const TipoSicap &TipoCredorSicap()
{
    // The registry is sent whole, not only the persons with commitments in the bimester. Nothing
    // in the query removes duplicates, so two persons registered with the same document give two
    // rows with the same IDCREDOR, the lower PESCOD first.
    static const TipoSicap tipo = [] {
        // Only persons of type 1 (by CNPJ) and 2 (by CPF) have a document to be sent by.
        TipoSicap t = DescreveTipoSicap(
            QStringLiteral("bCredor"), QStringLiteral("Credor"), QStringLiteral("SCP_CREDOR"),
            QStringLiteral("Credores"),
            QStringLiteral("SELECT PESTIPO, PESCPF, PESCNPJ, PESCADASTRO, PESNOME, PESCGF, PESINSCMUNICIPAL,"
                           " PESENDERECO, PESCIDADE, PESUF, PESCEP, PESTELEFONE, PESFAX, PESRG FROM PESSOA"
                           " WHERE PESTIPO IN (1, 2) ORDER BY PESCOD"),
            ChavesSicap(UnidadeGestora(),
                        {ColunaTexto(QStringLiteral("IDCREDOR"), Regra([](const LinhaSicap &l) {
                                         // The query admits types 1 and 2 only, so the other
                                         // branch means type 1 here. The function `credor` in the
                                         // commitment kinds makes the same choice, and the two
                                         // must stay in step for a commitment's IDCREDOR to find
                                         // its creditor.
                                         return l.valor(l.inteiro(QStringLiteral("PESTIPO")) == 2
                                                            ? QStringLiteral("PESCPF")
                                                            : QStringLiteral("PESCNPJ"));
                                     })),
                         ColunaData(QStringLiteral("DATA"), Campo(QStringLiteral("PESCADASTRO"))),
                         ColunaTexto(QStringLiteral("NOME"), Campo(QStringLiteral("PESNOME"))),
                         ColunaTexto(QStringLiteral("INSCRICAOESTADUAL"), Campo(QStringLiteral("PESCGF"))),
                         ColunaTexto(QStringLiteral("INSCRICAOMUNICIPAL"), Campo(QStringLiteral("PESINSCMUNICIPAL"))),
                         ColunaTexto(QStringLiteral("ENDERECO"), Campo(QStringLiteral("PESENDERECO"))),
                         ColunaTexto(QStringLiteral("CIDADE"), Campo(QStringLiteral("PESCIDADE"))),
                         ColunaTexto(QStringLiteral("UF"), Campo(QStringLiteral("PESUF"))),
                         ColunaTexto(QStringLiteral("CEP"), Campo(QStringLiteral("PESCEP"))),
                         ColunaTexto(QStringLiteral("FONE"), Campo(QStringLiteral("PESTELEFONE"))),
                         ColunaTexto(QStringLiteral("FAX"), Campo(QStringLiteral("PESFAX"))),
                         ColunaTexto(QStringLiteral("TIPO"), Constante(QStringLiteral("1"))),
                         ColunaTexto(QStringLiteral("NUMEROREGISTRO"), Campo(QStringLiteral("PESRG")))}),
            {});
        // Both fields name columns described above, so renaming IDCREDOR or NOME there means
        // renaming it here too.
        t.itemEstagio = QStringLiteral("IDCREDOR");
        t.itemLeitura = QStringLiteral("NOME");
        return t;
    }();
    return tipo;
}

const TipoSicap &TipoLeiOrcamentariaSicap()
{
    // Rows start from the laws of type 1, and every number and date column but those of the plan's
    // alteration is first filled from that law. The updates at the end then replace the PPA and
    // LDO columns. If there is no law of type 1, the query yields no row, and the updates, which
    // never insert, have nothing of this query to change.
    static const TipoSicap tipo = [] {
        // One rule object serves several columns. That is why the same law number appears under
        // PPA, LDO and LOA until the updates have run.
        const ValorSicap numeroLei = Campo(QStringLiteral("LEINUMERO"));
        const ValorSicap dataLei = Campo(QStringLiteral("LEIDATA"));
        // A null that still carries the date type, so the column remains a date column even though
        // it has no value. An untyped null would lose that information.
        const ValorSicap semData = Regra([](const LinhaSicap &) { return QVariant(QMetaType::fromType<QDate>()); });
        TipoSicap t = DescreveTipoSicap(
            QStringLiteral("bLei"), QStringLiteral("LeiOrcamentaria"), QStringLiteral("SCP_LEIORCAMENTARIA"),
            QStringLiteral("LeiOrcamentaria"),
            QStringLiteral(
                "SELECT LEINUMERO, LEIDATA, LEIPERCENTUAL FROM LEIMUNICIPAL WHERE LEITIPO = '1' ORDER BY LEICOD"),
            ChavesSicap(
                UnidadeGestora(),
                {ColunaTexto(QStringLiteral("COMPLEMENTACAO"), Constante(QString())),
                 ColunaTexto(QStringLiteral("NUMEROLEIPPA"), numeroLei),
                 ColunaData(QStringLiteral("DATALEIPPA"), dataLei), ColunaTexto(QStringLiteral("NUMEROLDO"), numeroLei),
                 ColunaData(QStringLiteral("DATALDO"), dataLei),
                 ColunaData(QStringLiteral("DATAPUBLICACAOLDO"), dataLei),
                 ColunaTexto(QStringLiteral("NUMEROLOA"), numeroLei), ColunaData(QStringLiteral("DATALOA"), dataLei),
                 ColunaData(QStringLiteral("DATAPUBLICACAOLOA"), dataLei),
                 ColunaTexto(QStringLiteral("PERCENTUALCREDITOADICIONA"), Regra(percentualCredito)),
                 ColunaTexto(QStringLiteral("PERCENTUALCREDITOANTECIPACAO"), Constante(QString())),
                 ColunaTexto(QStringLiteral("PERCENTUALCREDITOINTERNO"), Constante(QString())),
                 ColunaTexto(QStringLiteral("PERCENTUALCREDITOEXTERNO"), Constante(QString())),
                 ColunaTexto(QStringLiteral("NUMEROLEIALTERACAOPPA"), Constante(QString())),
                 ColunaData(QStringLiteral("DATAPUBLICACAOLEIALTERACAOPPA"), semData),
                 ColunaData(QStringLiteral("DATAPUBLICACAOLEIPPA"), dataLei)},
                false),
            {});
        // The updates run on staged rows, so they depend on the insert having been done. Their own
        // order does not matter, because no column is set by two of them. Suppose law 100 is of
        // type 1 and law 90 of type 7, with none of type 8 or 9: NUMEROLEIPPA becomes 90,
        // NUMEROLDO keeps 100, and the alteration's number and date stay empty. The LOA columns
        // always keep the law of type 1.
        t.atualizacoes = {
            leiPorTipo(QStringLiteral("9"), QStringLiteral("NUMEROLEIALTERACAOPPA"),
                       {QStringLiteral("DATAPUBLICACAOLEIALTERACAOPPA")}),
            leiPorTipo(QStringLiteral("7"), QStringLiteral("NUMEROLEIPPA"),
                       {QStringLiteral("DATALEIPPA"), QStringLiteral("DATAPUBLICACAOLEIPPA")}),
            leiPorTipo(QStringLiteral("8"), QStringLiteral("NUMEROLDO"),
                       {QStringLiteral("DATALDO"), QStringLiteral("DATAPUBLICACAOLDO")}),
        };
        return t;
    }();
    return tipo;
}

const TipoSicap &TipoLoaReceitaSicap()
{
    // Every budgeted revenue line with every fund-source forecast of its
    // classification, each with the line's whole forecast.
    static const TipoSicap tipo = [] {
        // The join goes by classification, not by revenue line. One line of 1000.00 whose
        // classification has two source forecasts gives two rows of 1000.00, and two lines sharing
        // that classification give four. The sum of VALORRECEITAORCADA is therefore not the
        // budget's total; the fiscal targets below sum ORCAMENTORECEITA directly.
        std::vector<ColunaSicap> colunas =
            ChavesSicap(Campo(QStringLiteral("UOGUNIDADEGESTORA")),
                        {ColunaTexto(QStringLiteral("IDORGAO"), Campo(QStringLiteral("ORCORGAO"))),
                         ColunaTexto(QStringLiteral("IDUNIDADEORCAMENTARIA"), Campo(QStringLiteral("ORCUNIDADE"))),
                         ColunaTexto(QStringLiteral("IDRECURSOVINCULADO"), Campo(QStringLiteral("PREFONTERECURSO"))),
                         ColunaTexto(QStringLiteral("CONTACONTABIL"), Constante(QStringLiteral("0000000000000000"))),
                         ColunaTexto(QStringLiteral("IDCONTARECEITAORCAMENTARIA"), Campo(QStringLiteral("NATCOD"))),
                         ColunaNumero(QStringLiteral("VALORRECEITAORCADA"), Campo(QStringLiteral("ORCPREVISAO"))),
                         ColunaTexto(QStringLiteral("DESCRICAO"), Campo(QStringLiteral("NATNOME"))),
                         ColunaTexto(QStringLiteral("TIPONIVELCONTA"), tipoNivel()),
                         ColunaTexto(QStringLiteral("NUMERONIVELCONTA"), Campo(QStringLiteral("NATNIVEL")))},
                        false);
        // The number replaces %1 in the middle of the name, giving METAARRECADACAO1BIMESTRE up to
        // METAARRECADACAO6BIMESTRE. These must match the staging table's columns, and they follow
        // the columns above in order.
        for (int b = 1; b <= 6; ++b)
            colunas.push_back(ColunaNumero(QStringLiteral("METAARRECADACAO%1BIMESTRE").arg(b), zero()));
        // The managing unit is worked out inside the query for each line's organ and unit and
        // named UOGUNIDADEGESTORA, the field the key reads. The query has no :UG, so the last
        // argument is empty. Sorting by classification, line and forecast keys keeps the row order
        // the same from run to run.
        return DescreveTipoSicap(
            QStringLiteral("bLoaRec"), QStringLiteral("LoaReceita"), QStringLiteral("SCP_LOARECEITA"),
            QStringLiteral("LoaReceita"),
            QStringLiteral("SELECT ")
                + UnidadeGestoraDaUnidadeSicap(QStringLiteral("O.ORCORGAO"), QStringLiteral("O.ORCUNIDADE"))
                + QStringLiteral(" AS UOGUNIDADEGESTORA, O.ORCORGAO, O.ORCUNIDADE, P.PREFONTERECURSO, N.NATCOD,"
                                 " O.ORCPREVISAO, N.NATNOME, N.NATNIVEL FROM NATUREZARECEITA N"
                                 " JOIN ORCAMENTORECEITA O ON O.ORCNATUREZARECEITA = N.NATCOD"
                                 " JOIN PREVISAOFONTERECEITA P ON P.PRENATUREZARECEITA = O.ORCNATUREZARECEITA"
                                 " ORDER BY N.NATCOD, O.ORCCOD, P.PRECOD"),
            std::move(colunas), {});
    }();
    return tipo;
}

const TipoSicap &TipoLoaDespesaSicap()
{
    // Every appropriation once per fund source, each with its whole value.
    static const TipoSicap tipo = [] {
        // ColunasDaDotacaoSicap is called without a second argument, so the classification is read
        // under the DOTACOES field names, which the query has to select. An appropriation of
        // 500.00 with two fund sources gives two rows of 500.00. DOTELEMENTO fills both the
        // expense classification and the account.
        std::vector<ColunaSicap> colunas =
            ChavesSicap(Campo(QStringLiteral("UOGUNIDADEGESTORA")),
                        ColunasDaDotacaoSicap(
                            {ColunaTexto(QStringLiteral("IDRECURSOVINCULADO"), Campo(QStringLiteral("DPFCODFONTE"))),
                             ColunaTexto(QStringLiteral("IDRUBRICADESPESA"), Campo(QStringLiteral("DOTELEMENTO"))),
                             ColunaTexto(QStringLiteral("CONTACONTABIL"), Campo(QStringLiteral("DOTELEMENTO"))),
                             ColunaNumero(QStringLiteral("DOTACAOINICIAL"), Campo(QStringLiteral("DOTVALOR")))}),
                        false);
        // These strings are the column names themselves, so they stay in plain ASCII, MARCO
        // included, and fromLatin1 converts them without loss. All twelve months are sent as zero,
        // after the appropriation's own columns.
        for (const char *mes : {"JANEIRO", "FEVEREIRO", "MARCO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO",
                                "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"})
            colunas.push_back(ColunaNumero(QString::fromLatin1(mes), zero()));
        // The join to DOTACOESPORFONTE is an inner one, so an appropriation without any fund
        // source gives no row. DPFCOD as second sort key fixes the order of an appropriation's
        // sources.
        return DescreveTipoSicap(
            QStringLiteral("loadesp"), QStringLiteral("LoaDespesa"), QStringLiteral("SCP_LOADESPESA"),
            QStringLiteral("LoaDespesa"),
            QStringLiteral("SELECT ")
                + UnidadeGestoraDaUnidadeSicap(QStringLiteral("D.DOTCODORGAO"), QStringLiteral("D.DOTCODUNIDADE"))
                + QStringLiteral(" AS UOGUNIDADEGESTORA, D.DOTCODORGAO, D.DOTCODUNIDADE, D.DOTCODFUNCAO,"
                                 " D.DOTCODSUBFUNCAO, D.DOTCODPROGRAMA, D.DOTNUMIDENT, F.DPFCODFONTE, D.DOTELEMENTO,"
                                 " D.DOTVALOR FROM DOTACOES D JOIN DOTACOESPORFONTE F ON F.DPFREDUZIDO = D.DOTREDUZIDO"
                                 " ORDER BY D.DOTREDUZIDO, F.DPFCOD"),
            std::move(colunas), {});
    }();
    return tipo;
}

const TipoSicap &TipoMetaFiscalSicap()
{
    // The managing unit's forecast and appropriations (the sums are of
    // two-decimal amounts, exact in four), under the unit of every other file.
    static const TipoSicap tipo = DescreveTipoSicap(
        QStringLiteral("metafisica"), QStringLiteral("MetaFiscalAnexoI"), QStringLiteral("METAFISICA"),
        QStringLiteral("MetaFiscalAnexoI"),
        QStringLiteral(
            "SELECT (SELECT SUM(O.ORCPREVISAO) FROM ORCAMENTORECEITA O JOIN UND_ORC_UND_GES G"
            " ON G.UOGORGAO = O.ORCORGAO AND G.UOGUNIDADE = O.ORCUNIDADE WHERE G.UOGUNIDADEGESTORA = :UG)"
            " AS VALREC, (SELECT SUM(D.DOTVALOR) FROM DOTACOES D JOIN UND_ORC_UND_GES G"
            " ON G.UOGORGAO = D.DOTCODORGAO AND G.UOGUNIDADE = D.DOTCODUNIDADE WHERE G.UOGUNIDADEGESTORA = :UG)"
            " AS VALDES FROM RDB$DATABASE"),
        ChavesSicap(UnidadeGestora(),
                    {ColunaNumero(QStringLiteral("METARECEITAANUAL"), Campo(QStringLiteral("VALREC"))),
                     ColunaNumero(QStringLiteral("RECEITAPRIMARIA"), Campo(QStringLiteral("VALREC"))),
                     ColunaNumero(QStringLiteral("METADESPESAANUAL"), Campo(QStringLiteral("VALDES"))),
                     ColunaNumero(QStringLiteral("DESPESAPRIMARIA"), Campo(QStringLiteral("VALDES"))),
                     ColunaNumero(QStringLiteral("RESULTADOPRIMARIO"), zero()),
                     ColunaNumero(QStringLiteral("RESULTADONOMINAL"), zero()),
                     ColunaNumero(QStringLiteral("DIVIDAPUBLICACONSOLIDADA"), zero()),
                     ColunaNumero(QStringLiteral("DIVIDACONSOLIDADALIQUIDA"), zero())}));
    return tipo;
}

const TipoSicap &TipoInfoRemessaSicap()
{
    // No query stands behind this kind: table, title and SQL are empty, and the unit and the three
    // dates come from the send's context through `contexto`. Its column names are in mixed case,
    // unlike those of the staged kinds, and are used as written.
    static const TipoSicap tipo = [] {
        TipoSicap t = DescreveTipoSicap(
            QStringLiteral("InfoRem"), QStringLiteral("InfoRemessa"), QString(), QString(), QString(),
            ChavesSicap(UnidadeGestora(),
                        {ColunaData(QStringLiteral("dataInicio"),
                                    contexto([](const ContextoSicap &c) { return QVariant(c.DataInicialBimestre); })),
                         ColunaData(QStringLiteral("dataFim"),
                                    contexto([](const ContextoSicap &c) { return QVariant(c.DataFinalBimestre); })),
                         ColunaData(QStringLiteral("dataGeracao"),
                                    contexto([](const ContextoSicap &c) { return QVariant(c.DataGeracao); }))}),
            {});
        // Goes together with the empty table name above. The kind has nothing to stage, and this
        // mode has to change as well if a table is ever given to it.
        t.preparo = TipoSicap::Preparo::SemTabela;
        return t;
    }();
    return tipo;
}

}
