// The builders of the budget expense on the old plan of accounts: the
// liquidations and the commitments with their annulments, descriptions on the
// entry-row frame whose rows are the pairs of the old plan's event items.
#include "econtas/LancamentosEcontas.h"
#include "platform/Text.h"

namespace {

using V = ValorColunaEcontas;

// Decodes UTF-8, which the accented labels below need. The helpers that take field and column
// names use fromLatin1 instead, so those names have to stay plain ASCII.
QString texto(const char *t) { return QString::fromUtf8(t); }
QString campo(const FonteLinhaEcontas &f, const char *nome) { return f.documento.texto(QString::fromLatin1(nome)); }
QVariant valorDe(const FonteLinhaEcontas &f, const char *nome) { return f.documento.valor(QString::fromLatin1(nome)); }
QString dataDe(const FonteLinhaEcontas &f, const char *nome) { return DataTextoEcontas(valorDe(f, nome).toDate()); }
QString valorTexto(const QVariant &v) { return ValorTextoEcontas(Currency::fromVariant(v)); }
// Replaces an empty text alone; a value made of blanks passes through unchanged.
QString ou(const QString &valor, const char *padrao) { return valor.isEmpty() ? QString::fromLatin1(padrao) : valor; }

const QString Zeros10 = QStringLiteral("0000000000");

// The event texts of an expense stage by the appropriation's credit type 1, 2, 3.
QStringList textosCredito(const char *etapa)
{
    QStringList textos;
    // The position in this list stands for the credit type, so the order must not change: with
    // etapa "LIQUIDADA", type 2 is the second text, "DESPESA LIQUIDADA ESPECIAL - TOTAL".
    for (const char *tipo : {"ORCAMENTARIO", "ESPECIAL", "EXTRAORDINARIO"})
        textos << QStringLiteral("DESPESA %1 %2 - TOTAL").arg(QLatin1String(etapa), QLatin1String(tipo));
    return textos;
}

// The codes a look-up forms from the appropriation's element and the sub-element's account.
QVariant elemento(const FonteLinhaEcontas &f) { return campo(f, "DOTELEMENTO").left(6); }
// Keeps the first digit and zeroes the other five: an element starting "339030" gives "300000",
// where elemento gives "339030". An empty element gives just "00000", five characters long.
QVariant grupoElemento(const FonteLinhaEcontas &f) { return campo(f, "DOTELEMENTO").left(1) + QStringLiteral("00000"); }
// Skips the account's first character and takes the next ten. LISPLANOCONTAS is selected by the
// liquidation pass but not by the annulment pass, so this code suits the former's look-ups alone.
QVariant contaSubElemento(const FonteLinhaEcontas &f) { return campo(f, "LISPLANOCONTAS").mid(1, 10); }

// The history code of the rows: the item's, or the stage's own for a FUNDEB
// commitment (EMPFUNDEB 1 or 2).
V historicoFundeb(const char *um, const char *dois)
{
    // The lambda keeps the two pointers, not copies of the text, and runs after this function has
    // returned, so callers must pass string literals.
    return V::pela([um, dois](const FonteLinhaEcontas &f) {
        switch (valorDe(f, "EMPFUNDEB").toInt()) {
        case 1:
            return QString::fromLatin1(um);
        case 2:
            return QString::fromLatin1(dois);
        default:
            // A null, zero or other EMPFUNDEB lands here, since toInt gives 0 for null. The item
            // may be absent, and the history is then empty.
            return f.item ? f.item->historico : QString();
        }
    });
}

// The seal's number: its digits zero-filled to ten; with cheioAntes the seal
// zero-filled first and reduced to its digits afterwards. "0000000000" for none.
V numeroSelo(bool cheioAntes)
{
    return V::pela([cheioAntes](const FonteLinhaEcontas &f) {
        const QString selo = campo(f, "LIQSELOAUTENTICIDADE");
        if (selo.isEmpty())
            return Zeros10;
        // The order changes the length. For a seal "AB123", filling first makes ten characters and
        // dropping the two letters leaves eight; taking the digits first gives "123", which is
        // then filled to the full ten.
        return cheioAntes ? SoNumeros(CompletaComZeros(Zeros10, selo)) : CompletaComZeros(Zeros10, SoNumeros(selo));
    });
}

// The invoice columns of a liquidation (the annulled one for an annulment).
ColunasEcontas colunasNota()
{
    // Both helpers capture the field name as a pointer, so they rely on the literals passed below.
    // An empty date becomes eight zeros here, whereas REFERENCIA reads its date without a default
    // and drops the first two characters.
    const auto data = [](const char *nome) {
        return V::pela([nome](const FonteLinhaEcontas &f) { return ou(dataDe(f, nome), "00000000"); });
    };
    const auto valor = [](const char *nome) {
        return V::pela([nome](const FonteLinhaEcontas &f) { return valorTexto(valorDe(f, nome)); });
    };
    return {
        {QStringLiteral("SERIE_NOTA"), V::pela([](const FonteLinhaEcontas &f) { return campo(f, "LIQSERIENOTA"); })},
        {QStringLiteral("NUMERO_NOTA"), V::pela([](const FonteLinhaEcontas &f) {
             // The cut to ten comes before the digits are picked: "NF-1234567890" is cut to
             // "NF-1234567" and gives "1234567". The result is not refilled with zeros; the ten
             // zeros stand just for an empty number.
             const QString nota = campo(f, "LIQNUMERONOTA");
             return nota.isEmpty() ? Zeros10 : SoNumeros(nota.left(10));
         })},
        {QStringLiteral("DATA_NOTA"), data("LIQDATANOTA")},
        {QStringLiteral("ICMS_DESTACADO"), valor("LIQICMSDESTACADO")},
        {QStringLiteral("ICMS_RETIDO"), valor("LIQICMSRETIDO")},
        {QStringLiteral("SERIE_SELO"), V::pela([](const FonteLinhaEcontas &f) { return campo(f, "LIQSERIESELO"); })},
        {QStringLiteral("NUMERO_SELO"), numeroSelo(false)},
        {QStringLiteral("REFERENCIA"), V::pela([](const FonteLinhaEcontas &f) { return dataDe(f, "LIQDATA").mid(2); })},
        {QStringLiteral("COD_CFOP"), V::pela([](const FonteLinhaEcontas &f) { return ou(campo(f, "LIQCFOP"), "0000"); })},
        {QStringLiteral("ISS_DESTACADO"), valor("LIQISSDESTACADO")},
        {QStringLiteral("INSS_DESTACADO"), valor("LIQINSSRETIDO")},
        {QStringLiteral("VALIDADE_NOTA"), data("LIQLIMITENOTA")},
    };
}

// Shared by the liquidation and annulment passes, so both must bring in the aliases L and E. D is
// not joined in this file's FROM texts and has to come from PasseDespesaEcontas. A field read by
// colunasNota, historicoFundeb or the element codes must be listed here.
const QString CamposNota = QStringLiteral(
    "L.LIQCOD, L.LIQDATA, L.LIQSERIENOTA, L.LIQNUMERONOTA, L.LIQDATANOTA, L.LIQICMSDESTACADO, L.LIQICMSRETIDO, "
    "L.LIQSERIESELO, L.LIQSELOAUTENTICIDADE, L.LIQCFOP, L.LIQISSDESTACADO, L.LIQINSSRETIDO, L.LIQLIMITENOTA, "
    "E.EMPFUNDEB, D.DOTELEMENTO, D.DOTTIPOCREDITO");

// --- Liquidations and their annulments -----------------------------------------------------

// A look-up of a liquidation builder: its code, condition, accounts, label
// and officer; each takes the first item.
struct ConsultaLiquidacao {
    // A plain function pointer, so an entry can name one of the code functions above but not a
    // lambda that captures.
    QVariant (*codigo)(const FonteLinhaEcontas &);
    CodigoEventoAntigoEcontas condicao;
    // Copied to contasObrigatorias of the look-up.
    bool contas;
    const char *rotulo;
    bool procuraOrdenador;
    const char *tabelaOrdenador;   // a missing officer logged under this TABELA
    // When true, the look-up carries a NUMERO_SELO column of its own beside the one colunasNota
    // gives the pass.
    bool seloCheioAntes;
};

using C = CodigoEventoAntigoEcontas;

// The entries keep this order in the pass: element, then element group, then the sub-element's
// account. The labels go to BRANCO2 as written, trailing blanks included, so the second entry's
// extra blank reaches the output column.
const ConsultaLiquidacao ConsultasLiquidacao[] = {
    {elemento, C::Codigo, false, "Liquidação da Despesa ", false, nullptr, true},
    {grupoElemento, C::Codigo, false, "Liquidação da Despesa  ", false, nullptr, false},
    {contaSubElemento, C::Codigo2, false, "Liquidação da Despesa ", false, nullptr, false},
};

// Both entries look for the officer. There is no entry by sub-element account, because the
// annulment statement does not select that field.
const ConsultaLiquidacao ConsultasAnulacaoLiquidacao[] = {
    {elemento, C::Codigo2Contendo, true, "Anulação Liquidação ", true, "Anul Liquidação", false},
    {grupoElemento, C::Codigo, false, "Anulação Liquidação ", true, nullptr, false},
};

// N is deduced from the array, so a row added to either table is picked up without changing a
// count.
template <size_t N>
std::vector<ConsultaEventoAntigoEcontas> consultas(const ConsultaLiquidacao (&tabela)[N])
{
    std::vector<ConsultaEventoAntigoEcontas> r;
    for (const ConsultaLiquidacao &c : tabela) {
        ConsultaEventoAntigoEcontas e;
        // Annulments search by these same LIQUIDADA texts; what sets them apart is the inverted
        // side on their pass.
        e.textosCredito = textosCredito("LIQUIDADA");
        e.codigo = c.codigo;
        e.codigoEvento = c.condicao;
        e.primeiroItem = true;
        e.contasObrigatorias = c.contas;
        e.colunas = {{QStringLiteral("BRANCO2"), V::fixo(texto(c.rotulo))}};
        if (c.seloCheioAntes)
            e.colunas.emplace_back(QStringLiteral("NUMERO_SELO"), numeroSelo(true));
        OrdenadorDataEcontas ordenador;
        ordenador.procura = c.procuraOrdenador;
        // The test keeps the default tabela: texto of a null pointer would overwrite it with a
        // null string.
        if (c.tabelaOrdenador)
            ordenador.tabela = texto(c.tabelaOrdenador);
        e.ordenador = ordenador;
        r.push_back(std::move(e));
    }
    return r;
}

// The liquidation builders: one pass over the liquidations' sub-elements (the
// progress counting liquidations) or their annulments, the latter with the
// sides swapped.
DescricaoConstrutorEcontas liquidacao(bool anulacao)
{
    DescricaoConstrutorEcontas d = DescricaoPlanoAntigoEcontas(
        anulacao ? QStringLiteral("B100aLQ") : QStringLiteral("B100LQ"),
        anulacao ? texto(" Reg100 Anulação Liquidacao de Despesa") : QStringLiteral(" Reg100 Liquidacao de Despesa Patrimonial"),
        anulacao ? texto("Anulação Liquidação ") : texto("Liquidação da Despesa "), QStringLiteral("Conta Contábil"));
    // Reused in three FROM texts, each of which must already have introduced LIQUIDACAO as L.
    const QString empenho = QStringLiteral(" JOIN EMPENHO E ON E.EMPCOD = L.LIQEMPENHO");
    PasseConstrutorEcontas p;
    if (anulacao) {
        p = PasseDespesaEcontas(QStringLiteral("LIQUIDACAOANULACAO Q JOIN LIQUIDACAO L ON L.LIQCOD = Q.LQALIQUIDACAO") + empenho,
                                QStringLiteral("Q.LQACOD, Q.LQADATA, Q.LQAVALOR, ") + CamposNota,
                                QStringLiteral("Q.LQADATA BETWEEN :DTI AND :DTF"), QStringLiteral("Q.LQACOD"));
        p.campoData = QStringLiteral("LQADATA");
        p.campoValor = QStringLiteral("LQAVALOR");
        p.lado = LadoEventoEcontas::Invertido;
        p.eventosAntigos = consultas(ConsultasAnulacaoLiquidacao);
    } else {
        // One filter serves both the documents and the count, which keeps the progress total on
        // the same period as the rows.
        const QString filtro = QStringLiteral("L.LIQDATA BETWEEN :DTI AND :DTF");
        // The documents are sub-elements, so a liquidation with three of them is read three times
        // and counted once. RDB$DB_KEY, Firebird's internal row key, settles the order among
        // sub-elements of the same liquidation.
        p = PasseDespesaEcontas(QStringLiteral("LIQUIDACAOSUBELEMENTO S JOIN LIQUIDACAO L ON L.LIQCOD = S.LISLIQUIDACAO") + empenho,
                                QStringLiteral("S.LISVALOR, S.LISPLANOCONTAS, ") + CamposNota, filtro,
                                QStringLiteral("L.LIQCOD, S.RDB$DB_KEY"));
        // The bar counts liquidations, not their sub-elements.
        p.sqlContagem = PasseDespesaEcontas(QStringLiteral("LIQUIDACAO L") + empenho, CamposNota, filtro, QString()).sqlContagem;
        p.campoData = QStringLiteral("LIQDATA");
        p.campoValor = QStringLiteral("LISVALOR");
        p.eventosAntigos = consultas(ConsultasLiquidacao);
    }
    // The annulment pass too is identified by its liquidation's code, not by LQACOD.
    p.campoDocumento = QStringLiteral("LIQCOD");
    p.colunas = colunasNota();
    // Added to the invoice columns for both variants; between the two, just TIPO_DOC_PROCESSADO
    // differs.
    p.colunas.insert(p.colunas.end(), {
        {QStringLiteral("COMPLEMENTO_HIS_PADRAO"),
         V::pela([](const FonteLinhaEcontas &f) { return f.item ? f.item->texto : QString(); })},
        {QStringLiteral("COD_HISTORICO_PADRAO"), historicoFundeb("13400", "13500")},
        {QStringLiteral("TIPO_DOC_PROCESSADO"), V::fixo(anulacao ? QStringLiteral("10") : QStringLiteral("09"))},
        {QStringLiteral("TIPO_DOC_FISCAL"), V::fixo(QStringLiteral("09"))},
    });
    p.lote = PosicaoLoteEcontas::Nenhum;
    d.passes = {p};
    return d;
}

// --- Commitments and their cancellations --------------------------------------------------

QString modalidadeLicitacao(const RegistroEcontas &l) { return ModalidadeLicitacaoEcontas(l.texto(QStringLiteral("LICMODALIDADE"))); }

// LICTIPO decides first and the modality counts only when it is not 1 to 3: LICTIPO 2 gives "3"
// whatever the modality, while a blank LICTIPO with LICMODALIDADE "4" gives "1".
QString tipoLicitacao(const RegistroEcontas &l)
{
    switch (l.texto(QStringLiteral("LICTIPO")).trimmed().toInt()) {
    case 1:
        return QStringLiteral("2");
    case 2:
        return QStringLiteral("3");
    case 3:
        return QStringLiteral("4");
    default:
        // Compares the stored modality, not the two-digit code that modalidadeLicitacao returns.
        return l.texto(QStringLiteral("LICMODALIDADE")).trimmed() == QLatin1String("4") ? QStringLiteral("1")
                                                                                       : QStringLiteral("0");
    }
}

// The procurement columns of a commitment from its tender with its first
// publication: none leaves the texts of a row without one, a modality "01"
// gives that code alone, any other every column.
struct ColunaLicitacao {
    const char *nome;
    const char *semLicitacao;
    // Called with a tender that exists; colunasLicitacao checks for one before the call.
    QString (*valor)(const RegistroEcontas &);
};

// TIPO_APURACAO and TIPO_PUBLICACAO ignore the tender's data and are constants once details are
// written; the second text of an entry is what the row gets otherwise.
const ColunaLicitacao ColunasLicitacao[] = {
    {"TIPO_LICITACAO", "0", tipoLicitacao},
    {"NUM_LICITACAO", " ", [](const RegistroEcontas &l) { return l.texto(QStringLiteral("LICNUMERO")); }},
    {"DATA_LICITACAO", "00000000",
     [](const RegistroEcontas &l) { return DataTextoEcontas(l.valor(QStringLiteral("LICDATA")).toDate()); }},
    {"OBJETO_LICITADO", " ", [](const RegistroEcontas &l) { return l.texto(QStringLiteral("LICOBJETO")).left(100); }},
    {"TIPO_APURACAO", "0", [](const RegistroEcontas &) { return QStringLiteral("3"); }},
    {"TIPO_PUBLICACAO", "0", [](const RegistroEcontas &) { return QStringLiteral("4"); }},
    {"DATA_PUBLICACAO", "00000000",
     [](const RegistroEcontas &l) { return DataTextoEcontas(l.valor(QStringLiteral("LPEDATA")).toDate()); }},
    {"VALOR_ADJUDICADO", "000000000000000",
     [](const RegistroEcontas &l) { return valorTexto(l.valor(QStringLiteral("LICVALORORCADO"))); }},
};

ColunasEcontas colunasLicitacao()
{
    // Kept out of the table because the modality is written even where the details are withheld.
    ColunasEcontas c{{QStringLiteral("MODALIDADE_LICITACAO"), V::pela([](const FonteLinhaEcontas &f) {
                          return f.licitacao ? modalidadeLicitacao(*f.licitacao) : QStringLiteral("00");
                      })}};
    for (const ColunaLicitacao &coluna : ColunasLicitacao)
        c.emplace_back(QString::fromLatin1(coluna.nome), V::pela([coluna](const FonteLinhaEcontas &f) {
                           // A substring test on the converted code: "01", "02" and an empty code
                           // keep the default texts, while "03" fills in the details. The null
                           // check must come first, as the tender is dereferenced after it.
                           const bool detalha =
                               f.licitacao && !QStringLiteral("01 02").contains(modalidadeLicitacao(*f.licitacao));
                           return detalha ? coluna.valor(*f.licitacao) : QString::fromLatin1(coluna.semLicitacao);
                       }));
    return c;
}

// The commitment builders: the commitments with their tenders, or their
// cancellations with the officer of the cancellation's date; the items of
// the element's group whose both accounts are present.
DescricaoConstrutorEcontas empenho(bool anulacao)
{
    DescricaoConstrutorEcontas d = DescricaoPlanoAntigoEcontas(
        anulacao ? QStringLiteral("R100CEMP") : QStringLiteral("B100EMP"),
        anulacao ? texto(" Reg100 Anulação de Empenhos") : QStringLiteral(" Reg100 Empenhos"),
        anulacao ? texto("Anulação de Empenhos ") : QStringLiteral("Despesa Empenhada"), QStringLiteral("Empenho"));
    const QString campos = QStringLiteral("E.EMPFUNDEB, E.EMPLICITACAO, D.DOTELEMENTO, D.DOTTIPOCREDITO");
    PasseConstrutorEcontas p;
    if (anulacao) {
        p = PasseDespesaEcontas(QStringLiteral("EMPENHOANULACAO A JOIN EMPENHO E ON E.EMPCOD = A.EMAEMPENHO"),
                                QStringLiteral("A.EMACOD, A.EMADATA, A.EMAVALOR, A.EMAHISTORICO, A.EMANOTA, ") + campos,
                                QStringLiteral("A.EMADATA BETWEEN :DTI AND :DTF"), QStringLiteral("A.EMACOD"));
        p.campoData = QStringLiteral("EMADATA");
        p.campoValor = QStringLiteral("EMAVALOR");
        p.campoHistorico = QStringLiteral("EMAHISTORICO");
        // Cancellations are identified by EMANOTA, although they are ordered by EMACOD.
        p.campoDocumento = QStringLiteral("EMANOTA");
        OrdenadorDataEcontas ordenador;
        ordenador.procura = true;
        // The officer is set on the pass here, unlike the liquidation annulments, which set it on
        // each look-up.
        p.ordenadorData = ordenador;
        p.colunas = {{QStringLiteral("TIPO_DOC_PROCESSADO"), V::fixo(QStringLiteral("04"))},
                     {QStringLiteral("COD_HISTORICO_PADRAO"), historicoFundeb("13400", "13500")}};
    } else {
        // The LPAD gives the displayed code a fixed width: EMPCOD 123 becomes "0000000123".
        p = PasseDespesaEcontas(QStringLiteral("EMPENHO E"),
                                QStringLiteral("E.EMPDATA, E.EMPVALOR, E.EMPHISTORICO, "
                                               "LPAD(CAST(E.EMPCOD AS VARCHAR(10)), 10, '0') AS EMPCODEXIBIDO, ")
                                    + campos,
                                QStringLiteral("E.EMPDATA BETWEEN :DTI AND :DTF"), QStringLiteral("E.EMPCOD"));
        p.campoData = QStringLiteral("EMPDATA");
        p.campoValor = QStringLiteral("EMPVALOR");
        p.campoHistorico = QStringLiteral("EMPHISTORICO");
        p.campoDocumento = QStringLiteral("EMPNUMERO");
        p.campoExibido = QStringLiteral("EMPCODEXIBIDO");
        // Names the field that links a commitment to its tender, from which colunasLicitacao fills
        // its columns. The cancellation pass sets neither.
        p.campoLicitacao = QStringLiteral("EMPLICITACAO");
        p.colunas = colunasLicitacao();
        p.colunas.emplace_back(QStringLiteral("COD_HISTORICO_PADRAO"), historicoFundeb("11400", "11500"));
    }
    ConsultaEventoAntigoEcontas consulta;
    // Cancellations have event texts of their own, "ANULADA", so the pass leaves its side at the
    // default instead of inverting it.
    consulta.textosCredito = textosCredito(anulacao ? "ANULADA" : "EMPENHADA");
    consulta.codigo = grupoElemento;
    consulta.contasObrigatorias = true;
    p.eventosAntigos = {consulta};
    p.lote = PosicaoLoteEcontas::Nenhum;
    d.passes = {p};
    return d;
}

}

// These four functions are the file's public entry points. Each pair shares one body, so a change
// outside the anulacao branches of empenho or liquidacao affects both the document and its
// annulment.
DescricaoConstrutorEcontas EmpenhoPlanoAntigoEcontas() { return empenho(false); }
DescricaoConstrutorEcontas AnulacaoEmpenhoPlanoAntigoEcontas() { return empenho(true); }
DescricaoConstrutorEcontas LiquidacaoPlanoAntigoEcontas() { return liquidacao(false); }
DescricaoConstrutorEcontas AnulacaoLiquidacaoPlanoAntigoEcontas() { return liquidacao(true); }
