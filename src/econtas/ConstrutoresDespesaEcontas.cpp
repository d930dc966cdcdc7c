// The expense builders of the layouts from 2015: liquidations by sub-element,
// commitments with their procurement, the fixed expense budget and the
// payments with their bank movements.
#include "econtas/LancamentosEcontas.h"
#include "platform/Text.h"

namespace {

using V = ValorColunaEcontas;

// The literals passed here hold accented Portuguese, so they are decoded as UTF-8. The same bytes
// read as Latin-1 would turn "Liquidação" into wrong characters in the labels and messages.
QString texto(const char *t) { return QString::fromUtf8(t); }

// A document can come without a cost centre history, so f.historico is tested before it is read.
// The builders then see an empty string, the same result as for a blank column.
QString historico(const FonteLinhaEcontas &f, const char *coluna)
{
    return f.historico ? f.historico->texto(texto(coluna)).trimmed() : QString();
}

// Characters 5 and 6 of the commitment's expense nature.
QString elemento(const RegistroEcontas &doc) { return doc.texto(QStringLiteral("EMPNATUREZA")).mid(4, 2); }

// The entry row's columns with the tail of a builder inserted before REG090.
QStringList colunasCom(const QStringList &cauda)
{
    // Works on a copy and takes REG090 out before appending, so it ends up last and appears once
    // wherever it stood in the shared list. With the tail COD_LICITACAO the list ends in
    // COD_LICITACAO, REG090. A column that a builder fills but the shared list lacks has to be
    // named in the tail.
    QStringList colunas = ColunasLinha100Econtas();
    colunas.removeAll(QStringLiteral("REG090"));
    colunas << cauda << QStringLiteral("REG090");
    return colunas;
}

// A refused entry row logged with the standard texts and the row's number.
TratamentoInsercaoEcontas registrada(const QString &rotulo)
{
    // The label serves as both table and relation of the logged entry, and both occurrences name
    // SEQ_CONTABIL, so the refused row can be found by its number.
    TratamentoInsercaoEcontas t;
    t.politica = PoliticaInsercaoEcontas::Registrada;
    t.tabela = t.relacao = rotulo;
    t.erroChaveEstrangeira = texto("Código da conta não localizado na tabela de contas extra");
    t.erroChavePrimaria = texto("Registro já Existe no Banco");
    t.ocorrencia1 = t.ocorrencia2 = QStringLiteral("SEQ_CONTABIL");
    return t;
}

// --- Liquidations ----------------------------------------------------------------

// The sub-element's credit: suppliers from element 14 on (but 16), salaries
// below it, for element 16 and for a payroll liquidation.
bool creditaFornecedores(const RegistroEcontas &doc)
{
    // The element is compared as two-character text, which orders like the number as long as both
    // digits are there. Element "39" with LIQTIPO "1" goes to suppliers, while "11", "16" and any
    // element with LIQTIPO "3" go to salaries. A nature too short to hold an element sorts below
    // "14" and so counts as salaries.
    const QString e = elemento(doc);
    return e >= QLatin1String("14") && e != QLatin1String("16") && doc.texto(QStringLiteral("LIQTIPO")).trimmed() != u"3";
}

// Builds the debit and credit that post one sub-element's patrimonial variation. Both rows share
// the event and history columns and the same condition, so neither is written without the other
// and the pair stays balanced.
std::vector<LinhaFixaEcontas> parSubElemento()
{
    // The context's control decides for the whole run, not per document: with it off, no
    // liquidation gets the pair.
    const auto inserir = [](const FonteLinhaEcontas &f) { return f.ctx.controles.inserirSubElemento; };
    const ColunasEcontas comuns = {
        {QStringLiteral("COD_EVENTO"), V::pela([](const FonteLinhaEcontas &f) {
             return historico(f, "EVENTO_VARIACAO_PATRIMONIAL");
         })},
        {QStringLiteral("COD_HISTORICO_PADRAO"), V::pela([](const FonteLinhaEcontas &f) {
             return historico(f, "HP_VARIACAO_PATRIMONIAL");
         })},
    };
    LinhaFixaEcontas debito{comuns, inserir, true};
    debito.colunas.push_back({QStringLiteral("OPERACAO_CONTABIL"), V::fixo(QStringLiteral("D"))});
    // The chart account's PCASP code is preferred, and the sub-element's own account stands in
    // when that code is blank. Either one is trimmed first and then cut to 11 characters, so
    // leading spaces do not use up the width: "3311101000099" becomes "33111010000".
    debito.colunas.push_back({QStringLiteral("COD_CONTA"), V::pela([](const FonteLinhaEcontas &f) {
                                  const QString pcasp = f.documento.texto(QStringLiteral("PLCPCASP")).trimmed().left(11);
                                  return pcasp.isEmpty()
                                             ? f.documento.texto(QStringLiteral("LISPLANOCONTAS")).trimmed().left(11)
                                             : pcasp;
                              })});
    debito.colunas.push_back({QStringLiteral("BRANCO2"), V::fixo(texto("Liquidação SubElemento"))});
    LinhaFixaEcontas credito{comuns, inserir, true};
    credito.colunas.push_back({QStringLiteral("OPERACAO_CONTABIL"), V::fixo(QStringLiteral("C"))});
    // The account and the BRANCO2 label below ask the same predicate, so they cannot disagree.
    // Element "30" on an ordinary liquidation gives 21311019900 with the "For" label, and element
    // "11" gives 21111010100 with "Sal". A new rule belongs in creditaFornecedores, not in one of
    // the two lambdas.
    credito.colunas.push_back({QStringLiteral("COD_CONTA"), V::pela([](const FonteLinhaEcontas &f) {
                                   return creditaFornecedores(f.documento) ? QStringLiteral("21311019900")
                                                                           : QStringLiteral("21111010100");
                               })});
    credito.colunas.push_back({QStringLiteral("BRANCO2"), V::pela([](const FonteLinhaEcontas &f) {
                                   return creditaFornecedores(f.documento) ? texto("Liquidação SubElemento For")
                                                                           : texto("Liquidação SubElemento Sal");
                               })});
    return {debito, credito};
}

// --- Commitments -------------------------------------------------------------------

// The court event and history of a commitment by its element, with and without
// a procurement; a null event or history keeps the cost centre's.
struct EventoElementoEcontas {
    const char *elemento;
    const char *evento;
    const char *historico;
};

// Used when the commitment has a procurement with a published edital. The event is 2100 throughout
// and only the history varies: element "52" gives 2100 with 21002.
const EventoElementoEcontas ComLicitacao[] = {
    {"30", "2100", "21001"}, {"52", "2100", "21002"}, {"51", "2100", "21003"}, {"36", "2100", "21004"},
    {"39", "2100", "21004"}, {"35", "2100", "21004"}, {"", "2100", "21004"},
};
// Used when the commitment names no procurement. Elements "04", "11" and "34" fix only the event,
// and their null history tells eventoEmpenho to keep the cost centre's. An element that is not
// listed keeps both of the cost centre's codes.
const EventoElementoEcontas SemLicitacao[] = {
    {"04", "2103", nullptr}, {"11", "2103", nullptr}, {"34", "2103", nullptr}, {"30", "2101", "21011"},
    {"36", "2101", "21014"}, {"39", "2101", "21014"}, {"35", "2101", "21014"}, {"52", "2101", "21012"},
    {"51", "2102", "21023"},
};

// LICTIPO to TIPO_LICITACAO.
const std::pair<const char *, const char *> TiposLicitacao[] = {{"1", "2"}, {"2", "3"}, {"3", "4"}, {"4", "1"}};

// Returns the target of the first pair whose key matches exactly, else the fallback. The array is
// taken by reference so that its length N is deduced and the table can grow without a separate
// count. Keys are not trimmed here, so the caller does it: LICTIPO " 3" has to arrive as "3" to
// give "4".
template <size_t N>
QString busca(const std::pair<const char *, const char *> (&tabela)[N], const QString &chave, const char *outro)
{
    for (const auto &[de, para] : tabela)
        if (chave == QLatin1String(de))
            return QString::fromLatin1(para);
    return QString::fromLatin1(outro);
}

bool comLicitacao(const RegistroEcontas &doc)
{
    // A null value converts to 0, so a commitment with a null or zero EMPLICITACAO counts as
    // having no procurement.
    return doc.valor(QStringLiteral("EMPLICITACAO")).toLongLong() >= 1;
}

// A procurement with its edital: the commitment's procurement columns and event.
bool licitacaoPublicada(const RegistroEcontas &doc)
{
    // LPECOD comes from a left join in the commitment query and is null when the procurement has
    // no edital. A query that feeds documents to this test must select LPECOD, as well as
    // EMPLICITACAO.
    return comLicitacao(doc) && !doc.nulo(QStringLiteral("LPECOD"));
}

// Returns the event first and the history second. The cost centre's codes are the starting point
// and the element tables override them. Element "30" gives 2100/21001 with a published procurement
// and 2101/21011 without a procurement.
std::pair<QString, QString> eventoEmpenho(const FonteLinhaEcontas &f)
{
    std::pair<QString, QString> r{historico(f, "EVENTO_EMPENHO"), historico(f, "HP_EMPENHO")};
    const QString e = elemento(f.documento);
    if (comLicitacao(f.documento)) {
        // A procurement without an edital keeps the cost centre's codes. It must return here,
        // since falling through to SemLicitacao would post the commitment as one made without a
        // procurement.
        if (!licitacaoPublicada(f.documento))
            return r;
        for (const EventoElementoEcontas &c : ComLicitacao)
            if (e == QLatin1String(c.elemento))
                return {QString::fromLatin1(c.evento), QString::fromLatin1(c.historico)};
        return r;
    }
    // Event and history are overridden separately here. Element "11" returns 2103 with the cost
    // centre's history, while "51" returns 2102 with 21023.
    for (const EventoElementoEcontas &c : SemLicitacao)
        if (e == QLatin1String(c.elemento))
            return {QString::fromLatin1(c.evento), c.historico ? QString::fromLatin1(c.historico) : r.second};
    return r;
}

QString modalidadeLicitacao(const RegistroEcontas &doc)
{
    return ModalidadeLicitacaoEcontas(doc.texto(QStringLiteral("LICMODALIDADE")));
}

// The procurement's details are written unless its court modality is "01" or "02".
bool detalhaLicitacao(const RegistroEcontas &doc)
{
    // The check is a substring search in "01 02", so it relies on ModalidadeLicitacaoEcontas
    // giving two-character codes. Modality "03" is detailed, while "01" leaves the procurement
    // columns on their fillers.
    return licitacaoPublicada(doc) && !QStringLiteral("01 02").contains(modalidadeLicitacao(doc));
}

// A procurement column: its value for a published procurement to detail, else the filler.
V colunaLicitacao(std::function<QVariant(const RegistroEcontas &)> valor, const char *enchimento)
{
    // The filler is turned into a QString now and captured by value, because the returned column
    // is evaluated later, when the rows are built, after this call has ended.
    const QString padrao = QString::fromLatin1(enchimento);
    return V::pela([valor = std::move(valor), padrao](const FonteLinhaEcontas &f) {
        // The getter runs only for a procurement to detail, so it need not deal with the null LI
        // and PE fields of a commitment that has none.
        return detalhaLicitacao(f.documento) ? valor(f.documento) : QVariant(padrao);
    });
}

ColunasEcontas colunasEmpenho()
{
    // These getters keep the bare pointer to the field name and read it when a row is built. Pass
    // string literals only: a pointer into a temporary string would be dangling by then.
    const auto campo = [](const char *nome) {
        return [nome](const RegistroEcontas &d) { return QVariant(d.texto(QString::fromLatin1(nome))); };
    };
    const auto data = [](const char *nome) {
        return [nome](const RegistroEcontas &d) {
            return QVariant(DataTextoEcontas(d.valor(QString::fromLatin1(nome)).toDate()));
        };
    };
    // The event and history columns each call eventoEmpenho and take one half of its pair, so both
    // come from the same branch of its rules.
    return {
        {QStringLiteral("COD_EVENTO"), V::pela([](const FonteLinhaEcontas &f) { return eventoEmpenho(f).first; })},
        {QStringLiteral("COD_HISTORICO_PADRAO"),
         V::pela([](const FonteLinhaEcontas &f) { return eventoEmpenho(f).second; })},
        {QStringLiteral("MODALIDADE_LICITACAO"), V::pela([](const FonteLinhaEcontas &f) {
             // This asks only for a published procurement, not detalhaLicitacao. A procurement of
             // modality "01" therefore reports "01" here while its number, date and object carry
             // fillers. "00" stands for no published procurement.
             return licitacaoPublicada(f.documento) ? modalidadeLicitacao(f.documento) : QStringLiteral("00");
         })},
        {QStringLiteral("TIPO_LICITACAO"), colunaLicitacao(
                                               [](const RegistroEcontas &d) {
                                                   return QVariant(busca(TiposLicitacao,
                                                                         d.texto(QStringLiteral("LICTIPO")).trimmed(), "0"));
                                               },
                                               "0")},
        {QStringLiteral("NUM_LICITACAO"), colunaLicitacao(campo("LICNUMERO"), " ")},
        {QStringLiteral("DATA_LICITACAO"), colunaLicitacao(data("LICDATA"), "00000000")},
        {QStringLiteral("OBJETO_LICITADO"), colunaLicitacao(
                                                [](const RegistroEcontas &d) {
                                                    // The object is cut to 100 characters first and
                                                    // cleaned afterwards, so the limit applies to the
                                                    // stored text and not to the cleaned one.
                                                    return QVariant(RemoveCaracteresInvalidos(
                                                        d.texto(QStringLiteral("LICOBJETO")).left(100)));
                                                },
                                                " ")},
        {QStringLiteral("TIPO_APURACAO"), colunaLicitacao([](const RegistroEcontas &) { return QVariant(QStringLiteral("3")); }, "0")},
        {QStringLiteral("TIPO_PUBLICACAO"), colunaLicitacao([](const RegistroEcontas &) { return QVariant(QStringLiteral("4")); }, "0")},
        {QStringLiteral("DATA_PUBLICACAO"), colunaLicitacao(data("LPEDATA"), "00000000")},
        {QStringLiteral("VALOR_ADJUDICADO"), colunaLicitacao(
                                                 [](const RegistroEcontas &d) {
                                                     return QVariant(ValorTextoEcontas(
                                                         Currency::fromVariant(d.valor(QStringLiteral("LICVALORORCADO")))));
                                                 },
                                                 "000000000000000")},
        // The procurement's bar code, and over it the contract's.
        {QStringLiteral("COD_LICITACAO"), V::pela([](const FonteLinhaEcontas &f) {
             const RegistroEcontas &d = f.documento;
             // The contract is looked at before the procurement, and independently of it: a
             // commitment with a contract bar code but no published edital still writes that code.
             // With neither, a single space goes out.
             if (!d.nulo(QStringLiteral("CTRCODIGOBARRA")))
                 return d.valor(QStringLiteral("CTRCODIGOBARRA"));
             if (licitacaoPublicada(d))
                 return d.valor(QStringLiteral("LICCODIGOBARRA"));
             return QVariant(QStringLiteral(" "));
         })},
    };
}

}

// Describes the liquidation entries, with one document per sub-element row rather than per
// liquidation. A liquidation with three sub-elements yields three documents that share LIQCOD,
// each with its own LISVALOR.
DescricaoConstrutorEcontas Liquidacao2015Econtas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("liq2015");
    d.legenda = QStringLiteral(" Reg100 Liquidacao de Despesa Patrimonial");
    d.rotulo = texto("Liquidação");
    d.relacaoAssinatura = texto("Liquidação");
    // The inner join to PLANOCONTAS drops a sub-element whose account is not in the chart.
    // PLCPCASP has to stay in the field list because the debit row of parSubElemento reads it, and
    // LIQTIPO because creditaFornecedores does.
    PasseConstrutorEcontas p = PasseDespesaEcontas(
        QStringLiteral("LIQUIDACAOSUBELEMENTO S JOIN LIQUIDACAO L ON L.LIQCOD = S.LISLIQUIDACAO "
                       "JOIN PLANOCONTAS PC ON PC.PLCCONTA = S.LISPLANOCONTAS "
                       "JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO"),
        QStringLiteral("L.LIQCOD, L.LIQDATA, L.LIQHISTORICO, L.LIQTIPO, S.LISLIQUIDACAO, S.LISPLANOCONTAS, "
                       "S.LISVALOR, PC.PLCPCASP"),
        QStringLiteral("L.LIQDATA BETWEEN :DTI AND :DTF"),
        QStringLiteral("L.LIQDATA, L.LIQCOD, S.LISPLANOCONTAS, S.LISVALOR"));
    p.campoData = QStringLiteral("LIQDATA");
    p.campoValor = QStringLiteral("LISVALOR");
    p.campoHistorico = QStringLiteral("LIQHISTORICO");
    p.campoDocumento = QStringLiteral("LIQCOD");
    p.colunaEvento = QStringLiteral("EVENTO_LIQUIDACAO");
    p.colunaHistorico = QStringLiteral("HP_LIQUIDACAO");
    p.contasPorLancamento = true;
    // The sub-element pair follows the first row of the event's entry, and its own columns give it
    // a different event, history and account from the liquidation rows around it.
    p.linhasAposPrimeira = parSubElemento();
    p.colunas = {{QStringLiteral("COD_LICITACAO"), V::fixo(QString(QLatin1String("")))},
                 {QStringLiteral("LANCAMENTO"), V::doCampo(QStringLiteral("LISLIQUIDACAO"))}};
    // The lot row closes the document and carries three times its amount: a sub-element of 100.00
    // gives a lot of 300.00. Position and factor have to match the rows that the pass writes.
    p.lote = PosicaoLoteEcontas::Ultimo;
    p.fatorLote = 3;
    d.passes = {p};
    d.prefixo = QStringLiteral("LIQ");
    d.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    d.tratamento100 = registrada(d.rotulo);
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    // COD_LICITACAO and LANCAMENTO are the two columns p.colunas adds to the entry row, so the
    // tail names them both. Change the two places together.
    d.colunas100 = colunasCom({QStringLiteral("COD_LICITACAO"), QStringLiteral("LANCAMENTO")});
    return d;
}

// Describes the commitment entries, one document per commitment dated within the period. The
// columns from colunasEmpenho replace the cost centre's event and history where the element tables
// have a say.
DescricaoConstrutorEcontas Empenho2015Econtas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("emp2015");
    d.legenda = QStringLiteral(" Reg100 Empenhos");
    d.rotulo = QStringLiteral("Despesa Empenhada");
    d.relacaoAssinatura = QStringLiteral("Empenho");
    // The subquery joins a single edital, the one with the lowest LPECOD. A procurement with
    // editals 7 and 9 joins 7; joining both would return the commitment twice and post its amount
    // twice. The left joins keep commitments that have no procurement, edital or contract.
    PasseConstrutorEcontas p = PasseDespesaEcontas(
        QStringLiteral("EMPENHO E LEFT JOIN LICITACAO LI ON LI.LICCOD = E.EMPLICITACAO "
                       "LEFT JOIN LICITACAOPUBLICACAOEDITAL PE ON PE.LPECOD = "
                       "(SELECT MIN(X.LPECOD) FROM LICITACAOPUBLICACAOEDITAL X WHERE X.LPELICITACAO = LI.LICCOD) "
                       "LEFT JOIN CONTRATOS CT ON CT.CTRCOD = E.EMPCONTRATO"),
        QStringLiteral("E.EMPDATA, E.EMPVALOR, E.EMPHISTORICO, E.EMPLICITACAO, E.EMPCENTROCUSTO, LI.LICMODALIDADE, "
                       "LI.LICTIPO, LI.LICNUMERO, LI.LICDATA, LI.LICOBJETO, LI.LICVALORORCADO, LI.LICCODIGOBARRA, "
                       "PE.LPECOD, PE.LPEDATA, CT.CTRCODIGOBARRA"),
        QStringLiteral("E.EMPDATA BETWEEN :DTI AND :DTF"), QStringLiteral("E.EMPDATA, E.EMPCOD"));
    p.campoData = QStringLiteral("EMPDATA");
    p.campoValor = QStringLiteral("EMPVALOR");
    p.campoHistorico = QStringLiteral("EMPHISTORICO");
    p.campoDocumento = QStringLiteral("EMPNUMERO");
    p.colunaEvento = QStringLiteral("EVENTO_EMPENHO");
    p.colunaHistorico = QStringLiteral("HP_EMPENHO");
    p.colunas = colunasEmpenho();
    p.semContas.achados = {{{}, QStringLiteral("Empenho"), QStringLiteral("Centro Custo"), QStringLiteral("Evento"),
                            texto("Evento não localizado para Centro de Custos Informado"),
                            [](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("EMPNUMERO")); },
                            [](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("EMPCENTROCUSTO")); },
                            false}};
    p.semContas.campoCaixa = QStringLiteral("EMPCOD");
    p.semContas.campoUmaVez = QStringLiteral("EMPCENTROCUSTO");
    // Reports a cost centre whose history record exists but has a blank HP_EMPENHO. A missing
    // record does not count here. The test looks at the cost centre and not at the written column,
    // so it also fires when the element table supplied the history, as for element "30" with
    // 21001.
    p.achados = {{[](const FonteLinhaEcontas &f) { return f.historico && historico(f, "HP_EMPENHO").isEmpty(); },
                  QStringLiteral("Centro de Custos"), texto("Histórico Padrão"), QString(),
                  texto("Histórico Padrã não informa para este Centro de custos"), {},
                  [](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("EMPCENTROCUSTO")); },
                  false}};
    // The lot row comes before the entry rows, under event 2100 and with twice the commitment's
    // amount: 500.00 gives 1000.00. The lot's event stays 2100 even where eventoEmpenho picks
    // 2101, 2102 or 2103 for the rows.
    p.lote = PosicaoLoteEcontas::Primeiro;
    p.eventoLote = QStringLiteral("2100");
    p.fatorLote = 2;
    d.passes = {p};
    d.prefixo = QStringLiteral("8EP");
    d.loteAntes2021 = false;
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    d.verificaConta.ativa = true;
    d.verificaCredor.ativa = true;
    d.colunas100 = colunasCom({QStringLiteral("COD_LICITACAO")});
    return d;
}

// Describes the fixed expense budget, with one balanced debit and credit per appropriation. It
// needs no cost centre event, since event, history, accounts and creditor fillers are all fixed.
// It also sets no colunas100, as it adds neither COD_LICITACAO nor LANCAMENTO.
DescricaoConstrutorEcontas OrcamentoDespesa2015Econtas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("odesp2015");
    d.legenda = QStringLiteral(" Reg100 Orçamento Despesa");
    d.rotulo = texto("Orçamento da Despesa ");
    d.relacaoAssinatura = texto("Orçamento despesa");
    // The count and the document query share this text, so the total matches the rows read. The
    // inner joins leave out an appropriation that lacks its unit, program, project or nature. The
    // leading spaces are needed because each piece is glued straight onto the one before it.
    const QString juncoes = QStringLiteral(
        " FROM DOTACOES D"
        " JOIN UNIDADEORCAMENTARIA U ON U.UNDCODORGAO = D.DOTCODORGAO AND U.UNDCODIGO = D.DOTCODUNIDADE"
        " JOIN PROGRAMAS P ON P.PROCODIGO = D.DOTCODPROGRAMA"
        " JOIN PROJETOSATIVIDADES J ON J.PRJNUMERO = D.DOTNUMEROPROJETO"
        " JOIN NATUREZADESPESA N ON N.NATCOD = D.DOTELEMENTO"
        " WHERE D.DOTREDUZIDO IS NOT NULL");
    PasseConstrutorEcontas p;
    p.sqlContagem = QStringLiteral("SELECT COUNT(*)") + juncoes;
    // DATAORCAMENTO is made up in the query because an appropriation has no date of its own to
    // read here. Exercise 2015 adds 2015 - 2000 = 15 years to 2000-01-01 and gives 2015-01-01, so
    // the budget is posted on the first day of its year.
    p.sqlDocumentos = QStringLiteral(
                          "SELECT D.DOTREDUZIDO, D.DOTVALOR, D.DOTELEMENTO, D.DOTCODFUNCAO, D.DOTCODSUBFUNCAO, "
                          "D.DOTCODPROGRAMA, D.DOTCODTIPO, D.DOTCODPROJETO, P.PRONOME, J.PRJNOME, U.UNDTIPOADM, "
                          "U.UNDCODORGAOTCMPA, N.NATCOD_TCMPA, "
                          "DATEADD(YEAR, CAST(:EXERCICIO AS INTEGER) - 2000, DATE '2000-01-01') AS DATAORCAMENTO")
                      + juncoes;
    p.orgaoDocumento = QStringLiteral("D.DOTCODORGAO");
    p.unidadeDocumento = QStringLiteral("D.DOTCODUNIDADE");
    // The order is kept apart from sqlDocumentos, since SQL wants any further condition placed
    // before ORDER BY. The count query needs no order at all.
    p.ordemDocumentos = QStringLiteral(" ORDER BY D.DOTREDUZIDO");
    p.campoData = QStringLiteral("DATAORCAMENTO");
    p.campoValor = QStringLiteral("DOTVALOR");
    // The query selects neither a person nor a commitment modality, so these field names are
    // cleared and the creditor and modality columns get fixed fillers below.
    p.camposDocumento.pessoa.clear();
    p.camposDocumento.modalidade.clear();
    const auto lado = [](const char *conta, const char *operacao) {
        return LinhaFixaEcontas{{{QStringLiteral("COD_CONTA"), V::fixo(QString::fromLatin1(conta))},
                                 {QStringLiteral("OPERACAO_CONTABIL"), V::fixo(QString::fromLatin1(operacao))}},
                                {},
                                false};
    };
    // Both sides take DOTVALOR, so an appropriation of 1000.00 debits 52211010000 and credits
    // 62211000000 with 1000.00 each. The account and the operation letter travel together in lado,
    // which keeps a side from getting the wrong letter.
    p.linhasFixas = {lado("52211010000", "D"), lado("62211000000", "C")};
    p.colunas = {
        {QStringLiteral("COD_EVENTO"), V::fixo(QStringLiteral("2000"))},
        {QStringLiteral("COD_HISTORICO_PADRAO"), V::fixo(QStringLiteral("20000"))},
        {QStringLiteral("COMPLEMENTO_HIS_PADRAO"),
         V::fixo(texto("Pelo registro da despesa fixada aprovada pela Lei Orçamentária Anual"))},
        {QStringLiteral("NUM_DOCUMENTO"), V::fixo(QStringLiteral(" "))},
        {QStringLiteral("TIPO_DOC_PROCESSADO"), V::fixo(QStringLiteral("00"))},
        {QStringLiteral("DOC_CREDOR"), V::fixo(QStringLiteral("00000000000000"))},
        {QStringLiteral("NOME_CREDOR"), V::fixo(QStringLiteral(" "))},
        {QStringLiteral("MODALIDADE_EMPENHO"), V::fixo(QStringLiteral("0"))},
        {QStringLiteral("CLASS_REC_DESP"), V::doCampo(QStringLiteral("NATCOD_TCMPA"))},
    };
    // The lot row comes first, under the same event 2000 as the entry rows, and its factor of 1
    // keeps it at the appropriation's own amount.
    p.lote = PosicaoLoteEcontas::Primeiro;
    p.eventoLote = QStringLiteral("2000");
    p.fatorLote = 1;
    d.passes = {p};
    d.prefixo = QStringLiteral("1ODE");
    d.digitos = 4;
    d.loteAntes2021 = false;
    d.numeracao = NumeracaoEcontas::NumeroPrimeiro;
    d.tratamento100 = registrada(d.rotulo);
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    d.ordenadorPadraoVazio = true;
    d.verificaConta.ativa = true;
    d.verificaConta.tabela = texto("Orçamento");
    d.verificaConta.relacao = QStringLiteral("PCASP");
    d.verificaConta.erro = QStringLiteral("Conta Inexistente no PCASP");
    d.verificaConta.cadaLinha = true;
    return d;
}

// --- Payments ------------------------------------------------------------------------

namespace {

// The payment (G) of a commitment with its cost centre's standard history
// (HP) and its commitment's procurement with a published edital (LI).
const QString Pagamentos = QStringLiteral(
    "PAGAMENTO G JOIN EMPENHO E ON E.EMPCOD = G.PAGEMPENHO"
    " LEFT JOIN CENTROCUSTO CC ON CC.CENCOD = E.EMPCENTROCUSTO"
    " LEFT JOIN NBCASP_HIST_PADRAO HP ON HP.CODIGO = CC.CENCODHP"
    " LEFT JOIN LICITACAO LI ON LI.LICCOD = E.EMPLICITACAO AND E.EMPLICITACAO >= 1"
    " AND EXISTS (SELECT 1 FROM LICITACAOPUBLICACAOEDITAL X WHERE X.LPELICITACAO = LI.LICCOD)");

// The payment's first bank movement (in key order) whose credited account is
// a bank account of an agency: the bank columns of its event rows.
const QString PrimeiroMovimento = QStringLiteral(
    " LEFT JOIN MOV_BANCO M1 ON M1.MBACOD = (SELECT FIRST 1 B.MBACOD FROM MOV_BANCO B"
    " JOIN CONTA BK ON BK.CONCOD = B.MBACONTACREDITO JOIN AGENCIA BA ON BA.AGECOD = BK.CONAGENCIA"
    " WHERE B.MBAPAGAMENTO = G.PAGCOD ORDER BY B.MBAPAGAMENTO, B.MBACOD)"
    " LEFT JOIN CONTA K1 ON K1.CONCOD = M1.MBACONTACREDITO LEFT JOIN AGENCIA A1 ON A1.AGECOD = K1.CONAGENCIA");
// MBACOD is renamed so that it does not clash with the M.MBACOD the later passes select.
// semMovimentoPagamento tests it under this name.
const QString CamposPrimeiroMovimento = QStringLiteral(
    "M1.MBACOD AS MOVIMENTO_BANCO, K1.CONTIPO, K1.CONNUMERO, K1.CONDV, A1.AGEBANCO, A1.AGENUMERO, A1.AGEDV");

// Whether the event of the payment's stage has account rows, and one outside
// "2" (a budget row, whose key the later passes take).
const QString CamposEventoPagamento = QStringLiteral(
    "HP.EVENTO_PAGAMENTO, HP.HP_PAGAMENTO, "
    "IIF(EXISTS (SELECT 1 FROM ECONTAS_EVENTOS_CONTAS N WHERE N.EVENTOTCMPA = HP.EVENTO_PAGAMENTO), 1, 0) AS COM_EVENTO, "
    "IIF(EXISTS (SELECT 1 FROM ECONTAS_EVENTOS_CONTAS N WHERE N.EVENTOTCMPA = HP.EVENTO_PAGAMENTO "
    "AND N.CONTA NOT STARTING WITH '2'), 1, 0) AS COM_ORCAMENTARIA");

// Serves as the builder's label and as the BRANCO2 text of the budget rows. Like the query texts
// above it is initialised at program start, so the payment builders must not be called from the
// static initialisation of another source file.
const QString RotuloOrcamentario = QStringLiteral("Pagamento Orçamentário");

// The base of all three payment passes. The movimentos text is glued directly after the FROM part,
// so it has to begin with a space. The campos list follows a comma, and any alias it uses must be
// joined in movimentos.
PasseConstrutorEcontas passePagamento(const QString &movimentos, const QString &campos, const QString &ordem)
{
    PasseConstrutorEcontas p = PasseDespesaEcontas(
        Pagamentos + movimentos,
        QStringLiteral("G.PAGCOD, G.PAGDOC, G.PAGDATA, G.PAGVALOR, G.PAGHISTORICO, E.EMPLICITACAO, LI.LICCOD, "
                       "LI.LICCODIGOBARRA, ")
            + CamposEventoPagamento + QStringLiteral(", ") + campos,
        QStringLiteral("G.PAGDATA BETWEEN :DTI AND :DTF"), ordem);
    p.campoData = QStringLiteral("PAGDATA");
    p.campoValor = QStringLiteral("PAGVALOR");
    p.campoHistorico = QStringLiteral("PAGHISTORICO");
    p.campoDocumento = QStringLiteral("PAGDOC");
    // LICCOD is non-null only where the join found a published procurement, so the bar code is
    // written for those payments alone.
    p.colunas = {{QStringLiteral("COD_LICITACAO"), V::pela([](const FonteLinhaEcontas &f) {
                      return f.documento.nulo(QStringLiteral("LICCOD")) ? QVariant(QString(QLatin1String("")))
                                                                        : f.documento.valor(QStringLiteral("LICCODIGOBARRA"));
                  })}};
    return p;
}

// A later pass of a payment: read per bank movement of the join, in the
// payment's order, under the key of the payment's budget rows (none when it
// had none).
PasseConstrutorEcontas passeMovimento(const QString &movimentos, const QString &campos,
                                      const QString &juncao = QStringLiteral(" JOIN MOV_BANCO M ON M.MBAPAGAMENTO = G.PAGCOD"))
{
    // The join goes before movimentos, since the text a pass supplies may itself refer to M, as
    // the account join in financeiroPagamento does.
    PasseConstrutorEcontas p = passePagamento(juncao + movimentos, campos, QStringLiteral("G.PAGDATA, G.PAGCOD, M.MBACOD"));
    p.passo = 1;
    // PAGCOD ties each movement back to the payment's earlier rows, so every query of a later pass
    // has to select it.
    p.campoChaveAnterior = QStringLiteral("PAGCOD");
    TratamentoInsercaoEcontas silenciosa;
    silenciosa.politica = PoliticaInsercaoEcontas::Silenciosa;
    p.tratamento100 = silenciosa;
    p.lote = PosicaoLoteEcontas::Nenhum;
    // The key comes from the rows the budget pass has already written for the same payment, so
    // that pass must run first. It is used only if such rows exist and the event has an account
    // outside "2"; the pointer is tested before it is followed.
    p.colunas.push_back({QStringLiteral("REG090"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
                             if (!f.anterior || f.documento.valor(QStringLiteral("COM_ORCAMENTARIA")).toInt() != 1)
                                 return QString(QLatin1String(""));
                             return f.anterior->chave;
                         })});
    return p;
}

// Builds the finding common to the budget and variation passes, leaving the occurrences to the
// caller. It depends on CamposPrimeiroMovimento being in the query. A null there means no movement
// credited an agency's bank account, which is not the same as having no movement.
AchadoLinhaEcontas semMovimentoPagamento(const char *tabela, const char *relacao, const char *campo, const char *erro)
{
    AchadoLinhaEcontas a;
    a.quando = [](const FonteLinhaEcontas &f) { return f.documento.nulo(QStringLiteral("MOVIMENTO_BANCO")); };
    a.tabela = texto(tabela);
    a.relacao = texto(relacao);
    a.campo = texto(campo);
    a.erro = texto(erro);
    a.cadaLinha = true;
    return a;
}

// Per payment: its event's rows with the bank columns of its first movement,
// then its lot row of three times its amount.
PasseConstrutorEcontas orcamentarioPagamento()
{
    PasseConstrutorEcontas p =
        passePagamento(PrimeiroMovimento, CamposPrimeiroMovimento, QStringLiteral("G.PAGDATA, G.PAGCOD"));
    p.colunaEvento = QStringLiteral("EVENTO_PAGAMENTO");
    p.colunaHistorico = QStringLiteral("HP_PAGAMENTO");
    p.contasPorLancamento = true;
    // The label is chosen from the row being built, so COD_CONTA must already be filled when this
    // runs. An account such as 21311019900 gets "Pagamento Financeiro 1", and one starting with
    // "6" gets the budget label. This is the same split on "2" that COM_ORCAMENTARIA makes.
    p.colunas.push_back({QStringLiteral("BRANCO2"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
                             return f.linha.texto(QStringLiteral("COD_CONTA")).startsWith(QLatin1Char('2'))
                                        ? QStringLiteral("Pagamento Financeiro 1")
                                        : RotuloOrcamentario;
                         })});
    const ColunasEcontas banco = ColunasBancoEcontas({QString(), QStringLiteral("0000000000"), false});
    p.colunas.insert(p.colunas.end(), banco.begin(), banco.end());
    AchadoLinhaEcontas semMovimento = semMovimentoPagamento("Pagamento Orçamentária", "", "Lançamento Financeiro",
                                                            "Pagamento sem lançamento Financeiro");
    semMovimento.ocorrencia2 = [](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("PAGDOC")); };
    semMovimento.linhaAtual = true;
    p.achados = {semMovimento};
    // A payment of 250.00 closes with a lot row of 750.00, written after the event's rows.
    p.lote = PosicaoLoteEcontas::Ultimo;
    p.fatorLote = 3;
    TratamentoInsercaoEcontas mensagem;
    mensagem.politica = PoliticaInsercaoEcontas::Mensagem;
    mensagem.mensagem = QStringLiteral("erro pagamento");
    p.tratamento100 = mensagem;
    return p;
}

// Per bank movement: the credit of the bank account the money left, and
// with the payment's first movement what was withheld from it (not after a
// refused movement row).
PasseConstrutorEcontas financeiroPagamento()
{
    // The withheld total is computed per payment and so repeats on each of its movements;
    // ORDEM_MOVIMENTO marks the first. Each sum has its own COALESCE because SUM over no rows is
    // null, and null plus 30.00 would lose the 30.00. The outer joins keep a movement whose
    // account has no agency.
    PasseConstrutorEcontas p = passeMovimento(
        QStringLiteral(" LEFT JOIN CONTA K ON K.CONCOD = M.MBACONTACREDITO LEFT JOIN AGENCIA A ON A.AGECOD = K.CONAGENCIA"),
        QStringLiteral("M.MBACOD, M.MBAVALOR, M.MBACONTACREDITO, M.MBANUMDOCUMENTO, M.MBADIGITO, K.CONPCASP, K.CONTIPO, "
                       "K.CONNUMERO, K.CONDV, K.CONUNIDADEGESTORA, A.AGEBANCO, A.AGENUMERO, A.AGEDV, "
                       "COALESCE((SELECT SUM(X.MOEVALOR) FROM MOVIMENTO_EXTRA X WHERE X.MOEPAGAMENTO = G.PAGCOD), 0)"
                       " + COALESCE((SELECT SUM(O.REOVALOR) FROM RECEITA_ORC O WHERE O.REOPAGAMENTO = G.PAGCOD), 0)"
                       " AS RETIDO, ROW_NUMBER() OVER (PARTITION BY G.PAGCOD ORDER BY M.MBACOD) AS ORDEM_MOVIMENTO"));
    // The amount here is the movement's, not the payment's. A payment of 1000.00 settled by
    // movements of 600.00 and 350.00 with 50.00 withheld yields credits of 600.00, 50.00 and
    // 350.00, which add up to the payment again.
    p.campoValor = QStringLiteral("MBAVALOR");
    // Codes are written only when the payment's event has account rows. The lambda keeps the
    // pointer to the column name until a row is built, so it has to be a string literal.
    const auto doEvento = [](const char *coluna) {
        return V::pela([coluna](const FonteLinhaEcontas &f) -> QVariant {
            if (f.documento.valor(QStringLiteral("COM_EVENTO")).toInt() != 1)
                return QString(QLatin1String(""));
            return f.documento.texto(QString::fromLatin1(coluna)).trimmed();
        });
    };
    p.colunas.insert(p.colunas.end(),
                     {{QStringLiteral("COD_EVENTO"), doEvento("EVENTO_PAGAMENTO")},
                      {QStringLiteral("COD_HISTORICO_PADRAO"), doEvento("HP_PAGAMENTO")},
                      {QStringLiteral("OPERACAO_CONTABIL"), V::fixo(QStringLiteral("C"))},
                      {QStringLiteral("TIPO_TRANSACAO"), V::fixo(QStringLiteral("2"))},
                      {QStringLiteral("NUM_TRANSACAO"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
                           return NumeroTransacaoEcontas(f.documento);
                       })}});
    LinhaFixaEcontas movimento;
    // Appending "00" before the cut completes a nine-character code to 11: "111111900" becomes
    // "11111190000". A code that already has 11 characters loses the added zeros again, and a
    // shorter one is filled with zeros by AlinhaTexto.
    movimento.colunas = {{QStringLiteral("COD_CONTA"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
                              return AlinhaTexto(11, QStringLiteral("0"),
                                                 (f.documento.texto(QStringLiteral("CONPCASP")).trimmed()
                                                  + QStringLiteral("00"))
                                                     .left(11),
                                                 QStringLiteral("F"));
                          })},
                         {QStringLiteral("BRANCO2"), V::fixo(QStringLiteral("Pagamento Financeiro 2"))}};
    const ColunasEcontas banco =
        ColunasBancoEcontas({QStringLiteral("9999999999"), QStringLiteral("0000000000"), true, QStringLiteral("999")});
    movimento.colunas.insert(movimento.colunas.end(), banco.begin(), banco.end());
    LinhaFixaEcontas retencao;
    // Both conditions are needed. Without the order test, a payment with two movements and 50.00
    // withheld would post the 50.00 twice; without the amount test, payments with nothing withheld
    // would get a zero row.
    retencao.quando = [](const FonteLinhaEcontas &f) {
        return Currency::fromVariant(f.documento.valor(QStringLiteral("RETIDO"))) > Currency()
               && f.documento.valor(QStringLiteral("ORDEM_MOVIMENTO")).toInt() == 1;
    };
    retencao.colunas = {
        {QStringLiteral("COD_CONTA"), V::fixo(QStringLiteral("11111010000"))},
        {QStringLiteral("BANCO"), V::fixo(QStringLiteral("000"))},
        {QStringLiteral("AGENCIA"), V::fixo(QStringLiteral("0000000000"))},
        {QStringLiteral("CONTA_CORRENTE"), V::fixo(QStringLiteral("0000000000"))},
        {QStringLiteral("BRANCO2"), V::fixo(QStringLiteral("Pagamento Financeiro Ret"))},
        {QStringLiteral("VALOR"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
             return ValorTextoEcontas(Currency::fromVariant(f.documento.valor(QStringLiteral("RETIDO"))));
         })},
        {QStringLiteral("VELOTESTE"), V::pela([](const FonteLinhaEcontas &f) -> QVariant {
             return Currency::fromVariant(f.documento.valor(QStringLiteral("RETIDO"))).toDecimalString();
         })}};
    retencao.verificaConta = false;
    DocumentoCasoEcontas documento;
    // The movement row has to stay ahead of the withheld one, because the second is written only
    // if the first was not refused.
    documento.linhas = {movimento, retencao};
    documento.passoUnico = true;
    p.casos = {CasoEcontas{{}, {documento}}};
    AchadoLinhaEcontas outraUnidade;
    // A consolidated run takes in accounts of all managing units, so the check is off there.
    // Otherwise an account without a unit is reported just like one of another unit: with CodigoUG
    // 3, both a null and a 5 are reported.
    outraUnidade.quando = [](const FonteLinhaEcontas &f) {
        return !f.ctx.controles.consolidada
               && (f.documento.nulo(QStringLiteral("CONUNIDADEGESTORA"))
                   || f.documento.valor(QStringLiteral("CONUNIDADEGESTORA")).toInt() != f.ctx.CodigoUG);
    };
    outraUnidade.tabela = QStringLiteral("Pagamentos");
    outraUnidade.relacao = QStringLiteral("Contas");
    outraUnidade.campo = texto("Conta Bancária");
    outraUnidade.erro = QStringLiteral("Conta Bancária Informada Peretence a Outra Unidade Gestora");
    outraUnidade.ocorrencia1 = [](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("MBACONTACREDITO")); };
    outraUnidade.ocorrencia2 = [](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("PAGDOC")); };
    p.achadosDocumento = {outraUnidade};
    return p;
}

// Once per payment with a bank movement: the rows of the patrimonial-variation
// event (the registry's event) on the payment's amount, with the bank columns
// of the payment's first movement and the rows' accounts.
PasseConstrutorEcontas variacaoPagamento()
{
    // The replaced join picks the lowest MBACOD, which gives one row per payment however many
    // movements it has. M and M1 can differ: if movement 12 credits an account with no agency and
    // 15 a bank account, M is 12 and the bank columns come from 15. The amount stays PAGVALOR, set
    // in passePagamento.
    PasseConstrutorEcontas p = passeMovimento(
        PrimeiroMovimento, QStringLiteral("M.MBACOD, ") + CamposPrimeiroMovimento,
        QStringLiteral(" JOIN MOV_BANCO M ON M.MBACOD = (SELECT MIN(B.MBACOD) FROM MOV_BANCO B WHERE B.MBAPAGAMENTO = G.PAGCOD)"));
    p.colunaEvento = QStringLiteral("EVENTO_VARIACAO_PATRIMONIAL");
    p.colunaHistorico = QStringLiteral("HP_VARIACAO_PATRIMONIAL");
    p.eventoDoRegistro = true;
    p.contasPorLancamento = true;
    p.verificaConta = VerificacaoContaEcontas{};
    p.colunas.insert(p.colunas.end(), {{QStringLiteral("COD_LICITACAO"), V::fixo(QVariant())},
                                       {QStringLiteral("BRANCO2"), V::fixo(QStringLiteral("Pagamento"))}});
    const ColunasEcontas banco =
        ColunasBancoEcontas({QStringLiteral("9999999999"), QStringLiteral("0000000000"), true, QStringLiteral("999")});
    p.colunas.insert(p.colunas.end(), banco.begin(), banco.end());
    // The pass reads only payments with a movement, so this finding means that none of the
    // movements credited an agency's bank account.
    AchadoLinhaEcontas semMovimento =
        semMovimentoPagamento("Pagamento", "Plano de Contas", "", "Conta Inexistente");
    semMovimento.ocorrencia1 = [](const FonteLinhaEcontas &f) { return f.linha.valor(QStringLiteral("COD_CONTA")); };
    semMovimento.ocorrencia2 = [](const FonteLinhaEcontas &f) { return f.documento.valor(QStringLiteral("PAGDOC")); };
    // Overrides the per-row reporting that semMovimentoPagamento switches on, which the budget
    // pass keeps.
    semMovimento.cadaLinha = false;
    p.achados = {semMovimento};
    return p;
}

}

DescricaoConstrutorEcontas Pagamento2015Econtas()
{
    DescricaoConstrutorEcontas d;
    d.botao = QStringLiteral("pg2015");
    d.legenda = texto(" Reg100 Pagamentos de Despesa Orçamentária");
    d.rotulo = RotuloOrcamentario;
    d.relacaoAssinatura = QStringLiteral("Pagamento");
    // The order matters: the budget pass writes the rows whose key the other two look up by
    // PAGCOD. Moved ahead of it, they would find no earlier rows to link to.
    d.passes = {orcamentarioPagamento(), financeiroPagamento(), variacaoPagamento()};
    d.prefixo = QStringLiteral("PAG");
    d.numeracao = NumeracaoEcontas::AvancoPrimeiro;
    d.assinaturaPorLinha = true;
    // Each of the three passes sets its own tratamento100: the budget pass shows a message on a
    // refused row, and the two later ones stay silent.
    d.tratamento100.politica = PoliticaInsercaoEcontas::Silenciosa;
    d.tratamento090.politica = PoliticaInsercaoEcontas::SemGuarda;
    d.verificaConta.ativa = true;
    d.verificaConta.tabela = QStringLiteral("Pagamento");
    d.verificaConta.ocorrencia2 = QStringLiteral("NUM_DOCUMENTO");
    d.colunas100 = colunasCom({QStringLiteral("COD_LICITACAO")});
    return d;
}
