#include "SiaiDocumentos.h"

#include "platform/Database.h"

#include <QHash>

#include <vector>

namespace courts {

using namespace Qt::StringLiterals;

const AnexoSiai Anexo42{u"Anexo XLII - Unidades Administrativas - Estrutura/Dirigentes"_s, u"10 de 14:"_s,
                        u"0ANEXO42   "_s, u"ANEXO42.TXT"_s, 10, false};
const AnexoSiai Anexo14{u"Anexo XIV EMPENHOS HEADER"_s, u"6 de 14:"_s, u"0EMPENHO   "_s, u"EMPBBAA.TXT"_s, 130,
                        true};
const AnexoSiai Anexo13{u"Anexo XIII - Licitações"_s, u"12 de 14:"_s, u"0LICITACAO "_s, u"LICBBAA.TXT"_s, 100, true};

namespace {

// The link of a budget unit to the managing unit, after a selection's own
// alias of the budget unit (U).
const QString VinculoUnidade =
    u"JOIN UND_ORC_UND_GES G ON G.UOGORGAO = U.UNDCODORGAO AND G.UOGUNIDADE = U.UNDCODIGO "
    "AND G.UOGUNIDADEGESTORA = :UG "_s;

// A person's city by its code as the person keeps it (a text).
const QString CidadeDaPessoa = u"LEFT JOIN CIDADE CI ON CAST(CI.CIDADECOD AS VARCHAR(40)) = TRIM(P.PESCIDADE) "_s;

// The records' column kinds.
using T = TipoCampo;

// --- Annex 42 --------------------------------------------------------------------

// A unit's law, opening date and address, between its own columns.
LayoutFixo unidade42(LayoutFixo colunas, const LayoutFixo &depois)
{
    colunas.insert(colunas.end(), {{T::Livre, 0, u"LEI"_s}, {T::Data, 10, u"UNDDATAABERTURA"_s},
                                   {T::Texto, 50, u"ORGENDERECO"_s}, {T::Texto, 50, u"BAIRRO"_s}, {T::Brancos, 60, {}},
                                   {T::Texto, 10, u"ORGCEP"_s}, {T::Texto, 50, u"MUNICIPIO"_s}, {T::Livre, 0, u"UF"_s}});
    colunas.insert(colunas.end(), depois.begin(), depois.end());
    return colunas;
}

const LayoutFixo LayoutUnidadeGestora42 =
    unidade42({{T::Literal, 0, u"1"_s}, {T::Codigo, 10, u"UNICOD"_s}, {T::Texto, 100, u"UNINOME"_s},
               {T::Livre, 0, u"ORGCNPJ"_s}, {T::Literal, 0, u"1"_s}, {T::Livre, 0, u"UNDTIPOADM"_s},
               {T::Livre, 0, u"TIPOENTIDADE"_s}, {T::Literal, 0, u"1"_s}},
              {});

const LayoutFixo LayoutUnidadeOrcamentaria42 =
    unidade42({{T::Literal, 0, u"3"_s}, {T::Texto, 10, u"UNDUNIFICADO"_s}, {T::Texto, 100, u"UNDNOME"_s},
               {T::Livre, 0, u"CNPJ"_s}, {T::Literal, 0, u"1"_s}},
              {{T::Codigo, 10, u"UOGUNIDADEGESTORA"_s}});

// A head of the unit: a manager ("2") or an authorizing officer ("4"); the
// selections name their columns alike, the unit last in the kind given.
LayoutFixo layoutDirigente42(const QString &registro, TipoCampo unidade)
{
    return {{T::Literal, 0, registro}, {T::Livre, 0, u"CPF"_s}, {T::Texto, 100, u"NOME"_s},
            {T::Literal, 0, u"Gestor Municipal              "_s}, {T::Literal, 0, u"1"_s},
            {T::Data, 10, u"INICIO"_s}, {T::Data, 10, u"FINAL"_s},
            {T::Texto, 50, u"PESENDERECO"_s}, {T::Texto, 50, u"PESBAIRRO"_s}, {T::Texto, 5, u"NUMERO"_s},
            {T::Texto, 50, u"PESCOMPLEMENTO"_s}, {T::Texto, 10, u"PESCEP"_s}, {T::Texto, 30, u"CIDADEDESC"_s},
            {T::Livre, 0, u"PESUF"_s}, {unidade, 10, u"UNIDADE"_s}};
}

// The selection of a unit's heads: their document, name, term and unit
// under the layout's names, the address of the person (P) that `de` joins,
// then `onde`.
QString selecaoDirigentes42(const QStringList &colunas, const QString &de, const QString &onde)
{
    static const QStringList nomes{u"CPF"_s, u"NOME"_s, u"INICIO"_s, u"FINAL"_s, u"UNIDADE"_s};
    QString sql = u"SELECT "_s;
    for (qsizetype i = 0; i < nomes.size(); ++i)
        sql += colunas.at(i) + u" AS "_s + nomes.at(i) + u", "_s;
    return sql + u"P.PESENDERECO, P.PESBAIRRO, P.PESCOMPLEMENTO, P.PESCEP, CI.CIDADEDESC, P.PESUF "_s + de +
           CidadeDaPessoa + onde;
}

// --- Annex 14 --------------------------------------------------------------------

// The creditor kinds written: the kind's character and whose document goes
// with it. Any other kind writes neither.
struct CredorAnexo14 {
    QString tipo;       // EMPTIPOPESSOA
    QString codigo;     // the file's character
    bool entidade;      // the entity's CNPJ in place of the commitment's document
};
const std::vector<CredorAnexo14> CredoresAnexo14 = {
    {u"1"_s, u"0"_s, false},
    {u"2"_s, u"1"_s, false},
    {u"6"_s, u"3"_s, true},
};

// The FUNDEB share of a commitment by EMPFUNDEB.
QString fundeb14(const QVariant &fundeb)
{
    if (fundeb.isNull())
        return u"00"_s;
    switch (fundeb.toInt()) {
    case 1:
        return u"60"_s;
    case 2:
        return u"40"_s;
    default:
        return u"00"_s;
    }
}

// A numbered line of annexes 14 and 13: the record's character and the
// period, the record's columns, its blanks and the line's number.
LayoutFixo numerada(const QString &registro, const LayoutFixo &colunas, int brancos)
{
    LayoutFixo linha{{T::Literal, 0, registro}, {T::Livre, 0, u"PERIODO"_s}};
    linha.insert(linha.end(), colunas.begin(), colunas.end());
    linha.insert(linha.end(), {{T::Brancos, brancos, {}}, {T::NumeroLinha, 10, u"LINHA"_s}});
    return linha;
}

const LayoutFixo LayoutEmpenho14 =
    numerada(u"1"_s,
             {{T::Texto, 12, u"EMPNUMERO"_s}, {T::Literal, 0, u" "_s}, {T::TextoZeros, 20, u"BRANCO"_s},
              {T::Livre, 0, u"EMPMODALIDADE"_s}, {T::Texto, 30, u"LICNUMERO"_s},
              {T::Livre, 0, u"NATUREZA"_s}, {T::Literal, 0, u"001"_s},
              {T::Livre, 0, u"TIPOCREDOR"_s}, {T::Livre, 0, u"DOCUMENTO"_s}, {T::TextoZeros, 50, u"EMPNOMEPESSOA"_s},
              {T::Livre, 0, u"EMPDATA"_s}, {T::Valor, 14, u"EMPVALOR"_s}, {T::Livre, 0, u"FUNDEB"_s},
              {T::Literal, 0, u"00"_s}},
             97);

const LayoutFixo LayoutPagamento14 =
    numerada(u"2"_s,
             {{T::Texto, 12, u"EMPNUMERO"_s}, {T::Texto, 30, u"MBANUMDOCUMENTO"_s}, {T::Literal, 0, u" "_s},
              {T::Livre, 0, u"PAGDATA"_s},
              {T::Codigo, 12, u"LIQSERIENOTA"_s}, {T::Codigo, 12, u"NUMERONOTA"_s}, {T::Data, 10, u"DATANOTA"_s},
              {T::TextoZeros, 50, u"DOCUMENTO"_s}, {T::Valor, 14, u"PAGVALOR"_s},
              {T::Codigo, 14, u"EMPDOCPESSOA"_s}, {T::Texto, 50, u"CONNUMERO"_s}, {T::Literal, 0, u"AAA"_s}},
             45);

const LayoutFixo LayoutAnulacao14 =
    numerada(u"3"_s,
             {{T::Texto, 12, u"EMPNUMERO"_s}, {T::Texto, 12, u"EMANOTA"_s}, {T::Literal, 0, u" "_s},
              {T::Valor, 14, u"EMAVALOR"_s}, {T::Texto, 50, u"HISTORICO"_s}, {T::Livre, 0, u"EMADATA"_s}},
             164);

const LayoutFixo LayoutEstorno14 =
    numerada(u"4"_s,
             {{T::Texto, 30, u"MBANUMDOCUMENTO"_s}, {T::Codigo, 12, u"PAEPAGAMENTO"_s}, {T::Literal, 0, u" "_s},
              {T::Valor, 14, u"PAEVALOR"_s}, {T::Data, 10, u"PAEDATA"_s}, {T::Texto, 12, u"EMPNUMERO"_s}},
             184);

// The commitments (E) of the managing unit's appropriations, the ones the
// joins given keep. The unit has a handful of appropriations: read once and
// matched by hash (the "+ 0" keeps the optimizer off the per-row index look-ups).
QString dotacoesDaUnidade(const QString &juncoes)
{
    return u"JOIN (SELECT D.DOTREDUZIDO FROM DOTACOES D "_s + juncoes +
           u"JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = D.DOTCODORGAO AND U.UNDCODIGO = D.DOTCODUNIDADE "_s +
           VinculoUnidade + u") DU ON DU.DOTREDUZIDO + 0 = E.EMPDOTACAO + 0 "_s;
}

// The first bank movement of the payment (P), by key: the order of the
// payment's index, not of the table's key.
const QString PrimeiroMovimento =
    u"LEFT JOIN MOV_BANCO M ON M.MBACOD = (SELECT FIRST 1 M1.MBACOD FROM MOV_BANCO M1 "
    "WHERE M1.MBAPAGAMENTO = P.PAGCOD ORDER BY M1.MBAPAGAMENTO, M1.MBACOD) "_s;

// --- Annex 13 --------------------------------------------------------------------

// The two modality codes of a tender by the text of LICMODALIDADE.
struct ModalidadeAnexo13 {
    QString modalidade;
    QString codigoA;
    QString codigoB;
};
const std::vector<ModalidadeAnexo13> ModalidadesAnexo13 = {
    {u"0"_s, u"07"_s, u"06"_s}, {u"1"_s, u"03"_s, u"03"_s}, {u"2"_s, u"02"_s, u"02"_s},
    {u"3"_s, u"01"_s, u"01"_s}, {u"4"_s, u"04"_s, u"04"_s}, {u"5"_s, u"05"_s, u"05"_s},
    {u"6"_s, u"06"_s, u"54"_s}, {u"7"_s, u"09"_s, u"47"_s}, {u"8"_s, u"11"_s, u"52"_s},
};
const ModalidadeAnexo13 OutraModalidade13{QString(), u"13"_s, u"56"_s};

const ModalidadeAnexo13 &modalidade13(const QString &texto)
{
    for (const ModalidadeAnexo13 &m : ModalidadesAnexo13)
        if (m.modalidade == texto)
            return m;
    return OutraModalidade13;
}

// The person's kind character and document: a legal person ("1") its CNPJ, a
// natural one ("2") its CPF, each as a text of 14; any other kind neither.
struct CredorAnexo13 {
    QString tipo;
    QString documento;
};
CredorAnexo13 credor13(const platform::Query &q)
{
    const QString tipo = q.text(u"PESTIPO"_s);
    if (tipo == u"1"_s)
        return {tipo, TextoDoCampo(Texto(14, q.text(u"PESCNPJ"_s)))};
    if (tipo == u"2"_s)
        return {tipo, TextoDoCampo(Texto(14, q.text(u"PESCPF"_s)))};
    return {};
}

const LayoutFixo LayoutLicitacao13 =
    numerada(u"1"_s,
             {{T::Texto, 30, u"LICNUMERO"_s}, {T::Literal, 0, u" "_s}, {T::Texto, 30, u"LICNUMERO"_s},
              {T::Texto, 150, u"OBJETO"_s}, {T::Livre, 0, u"MODALIDADEA"_s}, {T::Livre, 0, u"MODALIDADEB"_s},
              {T::Livre, 0, u"LICEMISSAO"_s}, {T::Data, 10, u"LPEDATA"_s}, {T::Codigo, 11, u"LICCOD"_s},
              {T::Valor, 14, u"LICVALORORCADO"_s}, {T::Literal, 0, u"1"_s}},
             12);

const LayoutFixo LayoutParticipante13 =
    numerada(u"2"_s,
             {{T::Texto, 30, u"LICNUMERO"_s}, {T::Literal, 0, u" "_s}, {T::Livre, 0, u"TIPO"_s},
              {T::Livre, 0, u"DOCUMENTO"_s}, {T::Texto, 50, u"PESNOME"_s}, {T::Texto, 50, u"ITENS"_s},
              {T::Valor, 14, u"VALOR"_s}},
             94);

// A contract's or amendment's columns, then the amendment's value and its
// dates: start, end, signature and publication.
LayoutFixo comValorEDatas13(LayoutFixo colunas)
{
    colunas.insert(colunas.end(), {{T::Valor, 14, u"ADCVALOR"_s}, {T::Data, 10, u"ADCINICIO"_s},
                                   {T::Data, 10, u"ADCFINAL"_s}, {T::Data, 10, u"ADCASSINATURA"_s},
                                   {T::Data, 10, u"ADCPUBLICACAO"_s}});
    return colunas;
}

const LayoutFixo LayoutContrato13 =
    numerada(u"3"_s,
             comValorEDatas13({{T::Livre, 0, u"DOCUMENTO"_s}, {T::Texto, 30, u"NUMEROADITIVO"_s},
                               {T::Literal, 0, u" "_s}, {T::Texto, 30, u"CTRNUMERO"_s}}),
             145);

const LayoutFixo LayoutAditivo13 =
    numerada(u"4"_s,
             comValorEDatas13({{T::Livre, 0, u"DOCUMENTO"_s}, {T::Texto, 30, u"CTRNUMERO"_s}, {T::Literal, 0, u" "_s},
                               {T::Codigo, 16, u"ADCADITIVO"_s}, {T::Texto, 150, u"ADCOBJETO"_s},
                               {T::Literal, 0, u"01"_s}}),
             7);

// The tender's appropriations (LICITACAO as L) of the managing unit's budget units.
const QString DotacoesDaLicitacao =
    u"JOIN LICITACAODOTACAO D ON D.LIDLICITACAO = L.LICCOD "
    "JOIN DOTACOES T ON T.DOTREDUZIDO = D.LIDDOTACAO "
    "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = T.DOTCODORGAO AND U.UNDCODIGO = T.DOTCODUNIDADE "_s;

// The modality of the contract's own row; every other row of the contract is
// an amendment.
const QString ModalidadeContrato = u"1"_s;

// A line of the numbered annexes: the row count is the line's number (the
// header line 1); the period and the number are the writer's, the rest the row's.
QString linhaNumerada(ContextoSiai &ctx, const LayoutFixo &layout,
                      const std::function<QVariant(const QString &fonte)> &valor)
{
    ctx.SequenciaLinhaSiai = ctx.RegistroAtualSiai;
    return MontaLinha(layout, [&](const QString &fonte) -> QVariant {
        if (fonte == u"LINHA"_s)
            return ctx.SequenciaLinhaSiai;
        if (fonte == u"PERIODO"_s)
            return ctx.CompetenciaBimestre;
        return valor(fonte);
    });
}

QString linhaNumerada(ContextoSiai &ctx, const LayoutFixo &layout, const platform::Query &q,
                      const QHash<QString, QVariant> &proprios)
{
    return linhaNumerada(ctx, layout, [&](const QString &fonte) { return ValorDaLinhaSiai(q, fonte, proprios); });
}

// A section of numbered lines: its step, the count of its rows, the
// selection, the record, the values a row gives besides its columns, and
// what follows a row's line.
struct SecaoNumerada {
    QString etapa;
    QString contagem;
    QString selecao;
    const LayoutFixo &layout;
    std::function<QHash<QString, QVariant>(const platform::Query &)> proprios = {};
    std::function<void(const platform::Query &)> depois = {};
};

// The sections in order, each statement with the parameters it names.
void escreveSecoes(EscritaAnexoSiai &escrita, ContextoSiai &ctx, platform::Database &db,
                   const platform::Params &parametros, const std::vector<SecaoNumerada> &secoes)
{
    for (const SecaoNumerada &s : secoes)
        escrita.secao(db, s.etapa, s.contagem, s.selecao, parametros, [&](const platform::Query &q) {
            const QString linha =
                linhaNumerada(ctx, s.layout, q, s.proprios ? s.proprios(q) : QHash<QString, QVariant>{});
            if (s.depois)
                s.depois(q);
            return linha;
        });
}

}

// --- Annex 42 --------------------------------------------------------------------

void UGestorasClick(ContextoSiai &ctx, platform::Database &db)
{
    EscritaAnexoSiai escrita(ctx, Anexo42);
    const platform::Params unidade = {{u"UG"_s, ctx.UnidadeGestoraSiai}};
    escrita.total(db.scalar(u"SELECT COUNT(*) FROM UNIDADEGESTORA WHERE UNICOD = :UG"_s, unidade).toInt());
    const QHash<QString, QVariant> entidade = {
        {u"TIPOENTIDADE"_s, ctx.TipoEntidadeSiai == u"1"_s ? u"11"_s : u"03"_s},
        {u"BAIRRO"_s, u"CENTRO"_s},
        {u"NUMERO"_s, u"0"_s},
        {u"MUNICIPIO"_s, ctx.MunicipioEntidade},
        {u"UF"_s, ctx.UfEntidade},
    };
    // A line of the layout per row; the values a row gives besides its columns.
    const auto linhas = [&](const QString &sql, const LayoutFixo &layout,
                            const std::function<QHash<QString, QVariant>(const platform::Query &)> &proprios) {
        platform::Query q = db.query(sql);
        q.bind(unidade).exec();
        while (q.next()) {
            escrita.registro();
            const QHash<QString, QVariant> valores = proprios(q);
            escrita.linha(MontaLinha(layout, [&](const QString &fonte) { return ValorDaLinhaSiai(q, fonte, valores); }));
        }
    };
    const auto daEntidade = [&](const platform::Query &) { return entidade; };

    // The unit, its organ and budget unit those of its first link by key.
    QString lei;
    {
        QHash<QString, QVariant> proprios = entidade;
        platform::Query o = db.query(
            u"SELECT FIRST 1 O.ORGCNPJ, O.ORGENDERECO, O.ORGCEP, U.UNDTIPOADM, U.UNDDATAABERTURA "
            "FROM UND_ORC_UND_GES G "
            "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = G.UOGORGAO AND U.UNDCODIGO = G.UOGUNIDADE "
            "JOIN ORGAO O ON O.ORGCODIGO = U.UNDCODORGAO "
            "WHERE G.UOGUNIDADEGESTORA = :UG ORDER BY G.UOGORGAO, G.UOGUNIDADE"_s);
        o.bind(unidade).exec();
        const bool temOrgao = o.next();
        for (const QString &coluna :
             {u"ORGCNPJ"_s, u"ORGENDERECO"_s, u"ORGCEP"_s, u"UNDTIPOADM"_s, u"UNDDATAABERTURA"_s})
            proprios.insert(coluna, temOrgao ? o.value(coluna) : QVariant());
        linhas(u"SELECT UNICOD, UNINOME, UNINUMEROLEI FROM UNIDADEGESTORA WHERE UNICOD = :UG"_s,
               LayoutUnidadeGestora42, [&](const platform::Query &q) {
                   lei = TextoDoCampo(Texto(20, q.text(u"UNINUMEROLEI"_s)));
                   proprios.insert(u"LEI"_s, lei);
                   return proprios;
               });
    }

    static const LayoutFixo gestor = layoutDirigente42(u"2"_s, TipoCampo::Codigo);
    linhas(selecaoDirigentes42({u"G.GESCPF"_s, u"G.GESNOME"_s, u"G.GESINICIO"_s, u"G.GESFINAL"_s,
                                u"G.GESUNIDADEGESTORA"_s},
                               u"FROM GESTOR G LEFT JOIN PESSOA P ON P.PESCOD = G.GESCOD "_s,
                               u"WHERE G.GESUNIDADEGESTORA = :UG ORDER BY G.GESCPF, G.GESINICIO"_s),
           gestor, daEntidade);

    // Each budget unit with its organ; the organ's link is its first by key,
    // whichever managing unit it names.
    linhas(u"SELECT U.UNDUNIFICADO, U.UNDNOME, U.UNDDATAABERTURA, O.ORGCNPJ, O.ORGENDERECO, O.ORGCEP, "
           "(SELECT FIRST 1 G2.UOGUNIDADEGESTORA FROM UND_ORC_UND_GES G2 "
           "JOIN UNIDADEORCAMENTARIA U2 ON U2.UNDCODORGAO = G2.UOGORGAO AND U2.UNDCODIGO = G2.UOGUNIDADE "
           "WHERE G2.UOGORGAO = O.ORGCODIGO ORDER BY G2.UOGUNIDADE, G2.UOGUNIDADEGESTORA) AS UOGUNIDADEGESTORA "
           "FROM UND_ORC_UND_GES G "
           "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = G.UOGORGAO AND U.UNDCODIGO = G.UOGUNIDADE "
           "LEFT JOIN ORGAO O ON O.ORGCODIGO = U.UNDCODORGAO "
           "WHERE G.UOGUNIDADEGESTORA = :UG ORDER BY U.UNDCODORGAO, U.UNDCODIGO"_s,
           LayoutUnidadeOrcamentaria42, [&](const platform::Query &q) {
               QHash<QString, QVariant> proprios = entidade;
               const QString cnpj = q.text(u"ORGCNPJ"_s);
               proprios.insert(u"CNPJ"_s, cnpj.isEmpty() ? ctx.CnpjEntidade : TextoDoCampo(Codigo(14, cnpj)));
               proprios.insert(u"LEI"_s, lei);
               return proprios;
           });

    static const LayoutFixo ordenador = layoutDirigente42(u"4"_s, TipoCampo::Texto);
    linhas(selecaoDirigentes42({u"P.PESCPF"_s, u"R.UOONOME"_s, u"R.UOOINICIO"_s, u"R.UOOFINAL"_s,
                                u"R.UOOORGAO || R.UOOUNIDADE"_s},
                               u"FROM UND_ORC_UND_GES G "
                               "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = G.UOGORGAO AND U.UNDCODIGO = G.UOGUNIDADE "
                               "JOIN UND_ORC_ORD R ON R.UOOORGAO = U.UNDCODORGAO AND R.UOOUNIDADE = U.UNDCODIGO "
                               "LEFT JOIN PESSOA P ON P.PESCOD = R.UOOPESSOA "_s,
                               u"WHERE G.UOGUNIDADEGESTORA = :UG "
                               "ORDER BY R.UOOORGAO, R.UOOUNIDADE, R.UOOPESSOA, R.UOOINICIO"_s),
           ordenador, daEntidade);
    escrita.conclui();
}

// --- Annex 14 --------------------------------------------------------------------

void Emp14Click(ContextoSiai &ctx, platform::Database &db)
{
    EscritaAnexoSiai escrita(ctx, Anexo14);
    const QString etapa = u"Anexo XIV - Empenhos, anulações e Pagamentos"_s;
    escreveSecoes(
        escrita, ctx, db,
        {{u"DTI"_s, ctx.InicioBimestre}, {u"DTF"_s, ctx.FimBimestre}, {u"UG"_s, ctx.UnidadeGestoraSiai}},
        {{etapa, u"SELECT COUNT(*) FROM EMPENHO WHERE EMPDATA BETWEEN :DTI AND :DTF"_s,
          u"SELECT E.EMPNUMERO, E.EMPMODALIDADE, E.EMPLICITACAO, E.EMPNATUREZA, E.EMPTIPOPESSOA, E.EMPDOCPESSOA, "
          "E.EMPNOMEPESSOA, E.EMPDATA, E.EMPVALOR, E.EMPFUNDEB, L.LICNUMERO "
          "FROM EMPENHO E "_s +
              dotacoesDaUnidade(QString()) +
              u"LEFT JOIN LICITACAO L ON L.LICCOD = E.EMPLICITACAO AND E.EMPLICITACAO >= 1 "
              "WHERE E.EMPDATA BETWEEN :DTI AND :DTF ORDER BY E.EMPCOD"_s,
          LayoutEmpenho14,
          [&](const platform::Query &q) {
              QHash<QString, QVariant> proprios = {
                  {u"BRANCO"_s, u" "_s},
                  {u"NATUREZA"_s, q.text(u"EMPNATUREZA"_s).left(6)},
                  {u"FUNDEB"_s, fundeb14(q.value(u"EMPFUNDEB"_s))},
                  {u"TIPOCREDOR"_s, QString()},
                  {u"DOCUMENTO"_s, QString()},
              };
              const QString tipo = q.text(u"EMPTIPOPESSOA"_s);
              for (const CredorAnexo14 &c : CredoresAnexo14) {
                  if (c.tipo == tipo) {
                      proprios[u"TIPOCREDOR"_s] = c.codigo;
                      proprios[u"DOCUMENTO"_s] =
                          TextoDoCampo(Texto(14, c.entidade ? ctx.CnpjEntidade : q.text(u"EMPDOCPESSOA"_s)));
                  }
              }
              return proprios;
          }},

         // The payment's first movement gives its document, its first movement on
         // an account of an agency the paying account (mostly that same movement:
         // looked for further only when it is not), its commitment's first
         // liquidation the note.
         {etapa, u"SELECT COUNT(*) FROM PAGAMENTO WHERE PAGDATA BETWEEN :DTI AND :DTF"_s,
          u"SELECT P.PAGCOD, P.PAGDATA, P.PAGDOC, P.PAGVALOR, E.EMPNUMERO, E.EMPDOCPESSOA, M.MBANUMDOCUMENTO, "
          "Q.LIQSERIENOTA, Q.LIQNUMERONOTA, Q.LIQDATANOTA, Q.LIQDATA, K.CONCOD, K.CONNUMERO, K.CONUNIDADEGESTORA "
          "FROM PAGAMENTO P "
          "JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO "_s +
              dotacoesDaUnidade(u"JOIN PROGRAMAS PR ON PR.PROCODIGO = D.DOTCODPROGRAMA "
                                "JOIN PROJETOSATIVIDADES PA ON PA.PRJNUMIDENT = D.DOTNUMIDENT "_s) +
              PrimeiroMovimento +
              u"LEFT JOIN LIQUIDACAO Q ON Q.LIQCOD = (SELECT FIRST 1 Q1.LIQCOD FROM LIQUIDACAO Q1 "
              "WHERE Q1.LIQEMPENHO = E.EMPCOD ORDER BY Q1.LIQEMPENHO, Q1.LIQCOD) "
              "LEFT JOIN CONTA K1 ON K1.CONCOD = M.MBACONTACREDITO "
              "LEFT JOIN AGENCIA A1 ON A1.AGECOD = K1.CONAGENCIA "
              "LEFT JOIN CONTA K ON K.CONCOD = CASE WHEN A1.AGECOD IS NOT NULL THEN K1.CONCOD ELSE "
              "(SELECT FIRST 1 M2.MBACONTACREDITO FROM MOV_BANCO M2 "
              "JOIN CONTA K2 ON K2.CONCOD = M2.MBACONTACREDITO JOIN AGENCIA A2 ON A2.AGECOD = K2.CONAGENCIA "
              "WHERE M2.MBAPAGAMENTO = P.PAGCOD ORDER BY M2.MBAPAGAMENTO, M2.MBACOD) END "
              "WHERE P.PAGDATA BETWEEN :DTI AND :DTF ORDER BY P.PAGCOD"_s,
          LayoutPagamento14,
          [](const platform::Query &q) {
              // A note dated before 1900, or not at all, gives the liquidation's date.
              const QVariant nota = q.value(u"LIQDATANOTA"_s);
              const bool notaValida = !nota.isNull() && nota.toDate().isValid() && nota.toDate().year() >= 1900;
              return QHash<QString, QVariant>{
                  {u"NUMERONOTA"_s, q.text(u"LIQNUMERONOTA"_s).left(12)},
                  {u"DATANOTA"_s, notaValida ? nota : q.value(u"LIQDATA"_s)},
                  {u"DOCUMENTO"_s, u"C"_s + q.text(u"PAGDOC"_s)},
              };
          },
          [&](const platform::Query &q) {
              // No account counts as one of unit 0.
              if (q.integer(u"CONUNIDADEGESTORA"_s) != ctx.UnidadeGestoraSiai)
                  GravaErroSiai(ctx, db, u"Pagamento"_s, u"Contas"_s, QString(),
                                u"Conta pertence a outra Unidade Gestora"_s, q.text(u"CONNUMERO"_s),
                                q.text(u"PAGCOD"_s));
          }},

         {etapa, u"SELECT COUNT(*) FROM EMPENHOANULACAO WHERE EMADATA BETWEEN :DTI AND :DTF"_s,
          u"SELECT E.EMPNUMERO, A.EMANOTA, A.EMAVALOR, A.EMAHISTORICO, A.EMADATA "
          "FROM EMPENHOANULACAO A "
          "JOIN EMPENHO E ON E.EMPCOD = A.EMAEMPENHO "
          "JOIN UND_ORC_UND_GES G ON G.UOGORGAO = E.EMPORGAO AND G.UOGUNIDADE = E.EMPUNIDADE "
          "AND G.UOGUNIDADEGESTORA = :UG "
          "WHERE A.EMADATA BETWEEN :DTI AND :DTF ORDER BY A.EMACOD"_s,
          LayoutAnulacao14,
          [](const platform::Query &q) {
              return QHash<QString, QVariant>{{u"HISTORICO"_s, q.text(u"EMAHISTORICO"_s).left(50)}};
          }},

         // The reversals of every managing unit's payments.
         {etapa, u"SELECT COUNT(*) FROM PAGAMENTOESTORNO WHERE PAEDATA BETWEEN :DTI AND :DTF"_s,
          u"SELECT R.PAEPAGAMENTO, R.PAEVALOR, R.PAEDATA, E.EMPNUMERO, M.MBANUMDOCUMENTO "
          "FROM PAGAMENTOESTORNO R "
          "JOIN PAGAMENTO P ON P.PAGCOD = R.PAEPAGAMENTO "
          "JOIN EMPENHO E ON E.EMPCOD = P.PAGEMPENHO "_s +
              PrimeiroMovimento + u"WHERE R.PAEDATA BETWEEN :DTI AND :DTF ORDER BY R.PAECOD"_s,
          LayoutEstorno14}});
    ctx.SequenciaLinhaSiai = ctx.RegistroAtualSiai;
    escrita.conclui();
}

// --- Annex 13 --------------------------------------------------------------------

void Lic13Click(ContextoSiai &ctx, platform::Database &db)
{
    EscritaAnexoSiai escrita(ctx, Anexo13);
    const platform::Params periodo = {{u"DTI"_s, ctx.InicioBimestre}, {u"DTF"_s, ctx.FimBimestre}};
    platform::Params daUnidade = periodo;
    daUnidade.push_back({u"UG"_s, ctx.UnidadeGestoraSiai});

    // One line per appropriation of the unit; the publication is the first by
    // date, then key.
    escreveSecoes(
        escrita, ctx, db, daUnidade,
        {{Anexo13.etapa, u"SELECT COUNT(*) FROM LICITACAO WHERE LICDATA BETWEEN :DTI AND :DTF"_s,
          u"SELECT L.LICCOD, L.LICNUMERO, L.LICOBJETO, L.LICMODALIDADE, L.LICEMISSAO, L.LICVALORORCADO, "
          "(SELECT FIRST 1 E.LPEDATA FROM LICITACAOPUBLICACAOEDITAL E WHERE E.LPELICITACAO = L.LICCOD "
          "ORDER BY E.LPEDATA NULLS LAST, E.LPECOD) AS LPEDATA "
          "FROM LICITACAO L "_s +
              DotacoesDaLicitacao + VinculoUnidade +
              u"WHERE L.LICDATA BETWEEN :DTI AND :DTF ORDER BY L.LICCOD, D.LIDDOTACAO"_s,
          LayoutLicitacao13, [](const platform::Query &q) {
              const ModalidadeAnexo13 &m = modalidade13(q.text(u"LICMODALIDADE"_s));
              return QHash<QString, QVariant>{{u"OBJETO"_s, q.text(u"LICOBJETO"_s).left(150)},
                                              {u"MODALIDADEA"_s, m.codigoA},
                                              {u"MODALIDADEB"_s, m.codigoB}};
          }}});

    // A participant's line per appropriation of the unit, its items read with
    // it in item order.
    {
        ctx.etapa(u"Anexo XIII - Empresas participantes"_s);
        escrita.total(db.scalar(u"SELECT COUNT(*) FROM LICITACAOLICITANTE S "
                                "JOIN LICITACAO L ON L.LICCOD = S.LILLICITACAO "
                                "WHERE L.LICDATA BETWEEN :DTI AND :DTF"_s,
                                periodo)
                          .toInt());
        platform::Query q = db.query(
            u"SELECT L.LICCOD, L.LICNUMERO, S.LILPESSOA, P.PESTIPO, P.PESCNPJ, P.PESCPF, P.PESNOME, D.LIDDOTACAO, "
            "I.LIIITEM, I.LIIVALOR, I.LIICOD "
            "FROM LICITACAOLICITANTE S "
            "JOIN LICITACAO L ON L.LICCOD = S.LILLICITACAO "
            "JOIN PESSOA P ON P.PESCOD = S.LILPESSOA "_s +
            DotacoesDaLicitacao + VinculoUnidade +
            u"LEFT JOIN LICITACAOITEM I ON I.LIILICITACAO = S.LILLICITACAO AND I.LIILICITANTE = S.LILPESSOA "
            "WHERE L.LICDATA BETWEEN :DTI AND :DTF "
            "ORDER BY S.LILLICITACAO, S.LILPESSOA, D.LIDDOTACAO, I.LIIITEM, I.LIICOD"_s);
        q.bind(daUnidade).exec();
        bool temLinha = q.next();
        while (temLinha) {
            const qint64 licitacao = q.integer(u"LICCOD"_s);
            const qint64 pessoa = q.integer(u"LILPESSOA"_s);
            const qint64 dotacao = q.integer(u"LIDDOTACAO"_s);
            const CredorAnexo13 credor = credor13(q);
            QHash<QString, QVariant> proprios = {
                {u"LICNUMERO"_s, q.value(u"LICNUMERO"_s)},
                {u"PESNOME"_s, q.value(u"PESNOME"_s)},
                {u"TIPO"_s, credor.tipo},
                {u"DOCUMENTO"_s, credor.documento},
            };
            QStringList itens;
            Currency soma;
            do {
                if (!q.isNull(u"LIICOD"_s)) {
                    itens << q.text(u"LIIITEM"_s);
                    soma += q.money(u"LIIVALOR"_s);
                }
                temLinha = q.next();
            } while (temLinha && q.integer(u"LICCOD"_s) == licitacao && q.integer(u"LILPESSOA"_s) == pessoa &&
                     q.integer(u"LIDDOTACAO"_s) == dotacao);
            proprios.insert(u"ITENS"_s, itens.join(u';').left(50));
            proprios.insert(u"VALOR"_s, QVariant::fromValue(soma));
            escrita.registro();
            escrita.linha(
                linhaNumerada(ctx, LayoutParticipante13, [&](const QString &fonte) { return proprios.value(fonte); }));
        }
    }

    // The contracts (their own row) and the amendments signed in the bimester,
    // of the unit's budget units. The suite stores a contract's own row with
    // amendment 0; the court numbers it with the contract's own code "01".
    static const QString CodigoContratoProprio = u"01"_s;
    const auto documentos = [](const QString &etapa, const QString &condicao, const LayoutFixo &layout) {
        return SecaoNumerada{
            etapa,
            u"SELECT COUNT(*) FROM ADITIVOCONTRATO A WHERE %1 "
            "AND A.ADCASSINATURA BETWEEN :DTI AND :DTF"_s.arg(condicao),
            u"SELECT A.ADCADITIVO, A.ADCOBJETO, A.ADCVALOR, A.ADCINICIO, A.ADCFINAL, A.ADCASSINATURA, "
            "A.ADCPUBLICACAO, C.CTRNUMERO, P.PESTIPO, P.PESCNPJ, P.PESCPF "
            "FROM ADITIVOCONTRATO A "
            "JOIN CONTRATOS C ON C.CTRCOD = A.ADCCONTRATO "
            "JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = C.CTRORGAO AND U.UNDCODIGO = C.CTRUNIDADE "_s +
                VinculoUnidade +
                u"LEFT JOIN PESSOA P ON P.PESCOD = C.CTRPESSOA "
                "WHERE %1 AND A.ADCASSINATURA BETWEEN :DTI AND :DTF ORDER BY A.ADCCOD"_s.arg(condicao),
            layout, [](const platform::Query &q) {
                return QHash<QString, QVariant>{
                    {u"DOCUMENTO"_s, credor13(q).documento},
                    {u"NUMEROADITIVO"_s, q.text(u"CTRNUMERO"_s) + CodigoContratoProprio}};
            }};
    };
    platform::Params parametros = daUnidade;
    parametros.push_back({u"PMOD"_s, ModalidadeContrato});
    escreveSecoes(escrita, ctx, db, parametros,
                  {documentos(u"Contratos Administrativos"_s, u"A.ADCMODALIDADE = :PMOD"_s, LayoutContrato13),
                   documentos(u"Aditivo Contratos Administrativos"_s, u"A.ADCMODALIDADE IS DISTINCT FROM :PMOD"_s,
                              LayoutAditivo13)});
    ctx.SequenciaLinhaSiai = ctx.RegistroAtualSiai;
    escrita.conclui();
}

}
