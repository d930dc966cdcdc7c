/*
 * Imports the court's budget and tender files into the history tables and, when asked, rebuilds
 * the budget registry from the same lines. Each kind of file is a table entry that pairs field
 * widths with columns and uses; TipoTribunal turns it into the reader's form, toma chooses the
 * lines and ConverteLinhaTribunal converts them. The two import functions open one run, go through
 * their kinds in order and confirm at the end. The budget import also adjusts the rows per source
 * and recalculates the totals before it confirms.
 */
#include "OrcamentoTribunal.h"

#include "LinhasOrcamentoSim.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Paths.h"
#include "sim/blocks/SimOrcamentoAnual.h"
#include "sim/core/SimArquivos.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <optional>

namespace {

QString s(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Brings a unit typed with punctuation to the form used in the files: "02-01" becomes "0201".
QString soNumeros(const QString &texto)
{
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

using U = UsoCampoTribunal;
using F = FiltroTribunal;

// segunda names another column fed from the same field; the uses Rubrica, Data and DataMes can
// fill one.
CampoTribunal c(const char *coluna, U uso = U::Texto, const char *segunda = "")
{
    return {s(coluna), uso, s(segunda)};
}

QString naoLocalizado(const char *arquivo)
{
    return s("Arquivo ") + s(arquivo) + s(" não localizado ou sem Infomações! ");
}

// An empty text (not a null).
QVariant vazio()
{
    return QStringLiteral("");
}

// These rows carry no governo (the column's default would give one).
std::pair<QString, QVariant> semGoverno()
{
    // A QVariant made from a type alone is null, yet still typed as an integer.
    return {s("GOVERNO"), QVariant(QMetaType(QMetaType::Int))};
}

// The reader's fields: name and width of each (a bare name: a text of 80).
std::vector<std::pair<QString, int>> campos(const QString &definicao)
{
    // "C5:$80" gives the name C5 and, after the dollar sign is dropped, the width 80. "C7" has no
    // part after a colon and takes 80 as well. The order is kept, because positions link fields to
    // columns.
    std::vector<std::pair<QString, int>> r;
    for (const QString &parte : definicao.split(u';')) {
        const QString tipo = parte.section(u':', 1);
        r.emplace_back(parte.section(u':', 0, 0), tipo.isEmpty() ? 80 : tipo.mid(1).toInt());
    }
    return r;
}

} // namespace

// The first field of these lines is the document type, so every position is one higher than in the
// open-data files, where the municipality comes first. The two numbers that end an entry are the
// positions, counted from 1, of organ and unit for the filter in toma; a filter that does not use
// them has 0.
const std::vector<ArquivoTribunal> &ArquivosOrcamentoTribunal()
{
    // The order is the order of import: organs, units, revenue, expense natures, programs,
    // projects and last the appropriations, which refer to several of the others. A 15-character
    // rubric fills two columns, 12 characters in RE_CODIGO_RUBRICA and 3 in RE_CD_RUBRICA_COM.
    static const std::vector<ArquivoTribunal> arquivos{
        {s("103_ORGAOS.SIG"),
         s("Importando Órgãos  OR-103"),
         s("1/66"),
         naoLocalizado("103_ORGAOS.SIG"),
         s("C0:$3;C1:$3;C2:$6;C3:$2;C4:$2;C5:$80;C6:$14"),
         s("SIM_OR103"),
         {c("OR_TIPO_DOCUMENTO"), c("OR_CODIGO_MUNICIPIO"), c("OR_EXERCICIO"), c("OR_CODIGO_ORGAO"),
          c("OR_TIPO_UNIDADE"), c("OR_NOME"), c("OR_CNPJ")},
         {{s("OR_ENDERECO"), vazio()},
          {s("OR_CEP"), vazio()},
          {s("OR_FONE"), vazio()},
          {s("OR_FAX"), vazio()},
          {s("OR_EMAIL"), vazio()}},
         s("OR_COMPETENCIA"),
         F::Orgao,
         4,
         0},
        {s("104_UNIDADES_ORCAMENTARIAS.SIG"),
         s("Importando Unidades Orçamentárias UO-104"),
         s("2/66"),
         naoLocalizado("104_UNIDADES_ORCAMENTARIAS.SIG"),
         s("C0:$3;C2:$3;C3:$6;C4:$2;C5:$2;C6:$2;C7:$200;C8:$1"),
         s("SIM_UO104"),
         {c("UO_TIPO_DOCUMENTO"), c("UO_CODIGO_MUNICIPIO"), c("UO_EXERCICIO"), c("UO_CODIGO_ORGAO"),
          c("UO_CODIGO_UNIDADE", U::Dois), c("UO_TIPO_UNIDADE"), c("UO_NOME"), c("UO_TIPO_ADM")},
         {},
         s("UO_COMPETENCIA"),
         F::OrgaoUnidade,
         4,
         5},
        {s("201_PREVISAO_DA_RECEITA.SIG"),
         s("Importando Receita  RE-201"),
         s("3/66"),
         naoLocalizado("201_PREVISAO_DA_RECEITA.SIG"),
         s("C0:$3;C1:$3;C2:$6;C3:$2;C4:$4;C5:$15;C6:$120;C7:$20;CGF:$1;CEF:$9"),
         s("SIM_RE201"),
         {c(""), c("RE_CODIGO_MUNICIPIO"), c("RE_EXERCICIO", U::Inteiro), c("RE_CODIGO_ORGAO"),
          c("RE_CODIGO_UNIDADE", U::Dois), c("RE_CODIGO_RUBRICA", U::Rubrica, "RE_CD_RUBRICA_COM"),
          c("RE_DESCRICAO"), c("RE_PREVISAO", U::Valor), c("RE_GRUPO_FONTE"), c("RE_ESPECIFICA_FONTE")},
         {{s("RE_TIPO_DOCUMENTO"), s("201")}},
         s("RE_COMPETENCIA"),
         F::OrgaoUnidade,
         4,
         5},
        {s("202_DESPESA_CATEGORIA_ECONOMICA.SIG"),
         s("Importando Despesa  DE-202"),
         s("4/66"),
         naoLocalizado("202_DESPESA_CATEGORIA_ECONOMICA.SIG"),
         s("C1:$3;C2:$3;C3:$6;C4:$2;C5:$2;C6:$8;C7:$120;C8:$20"),
         s("SIM_DE202"),
         {c(""), c("DE_CODIGO_MUNICIPIO"), c("DE_EXERCICIO", U::Inteiro), c("DE_CODIGO_ORGAO"),
          c("DE_CODIGO_UNIDADE", U::Dois), c("DE_CLASSIFICACAO"), c("DE_ELEMENTO"), c("DE_FIXADO", U::Valor)},
         {{s("DE_TIPO_DOCUMENTO"), s("202")}},
         s("DE_COMPETENCIA"),
         F::OrgaoUnidade,
         4,
         5},
        {s("205_PROGRAMAS.xSIG"),
         s("Importando Despesa  PG-205"),
         s("5/66"),
         naoLocalizado("205_PROGRAMAS.xSIG"),
         s("C1:$3;C2:$3;C3:$6;C4:$4;C5:$120"),
         s("SIM_PG205"),
         {c(""), c("PG_CODIGO_MUNICIPIO"), c("PG_EXERCICIO", U::Inteiro), c("PG_CODIGO"), c("PG_NOME")},
         {{s("PG_TIPO_DOCUMENTO"), s("205")}},
         s("PG_COMPETENCIA"),
         F::MunicipioDeTres,
         0,
         0},
        {s("203_PROJETOS_E_ATIVIDADES.SIG"),
         s("Importando Despesa  PA-203"),
         s("6/66"),
         naoLocalizado("203_PROJETOS_E_ATIVIDADES.SIG"),
         s("C1:$3;C2:$3;C3:$6;C4:$2;C5:$2;C6:$2;C7:$3;C8:$4;C9:$1;C10:$3;C11:$4;C12:$1;C13:$120;C14:$255;C15:$20"),
         s("SIM_PA203"),
         {c(""), c("PA_CODIGO_MUNICIPIO"), c("PA_EXERCICIO"), c("PA_CODIGO_ORGAO"), c("PA_CODIGO_UNIDADE", U::Dois),
          c("PA_CODIGO_FUNCAO"), c("PA_CODIGO_SUBFUNCAO"), c("PA_CODIGO_PROGRAMA"), c("PA_CODIGO_PA"),
          c("PA_NUMERO_PA"), c("PA_NUMERO_SUBPA"), c("PA_CODIGO_TIPO_ORCAMENTO"), c("PA_NOME_PA"),
          c("PA_DESCRICAO_PA"), c("PA_VALOR", U::Valor)},
         {{s("PA_TIPO_DOCUMENTO"), s("203")}},
         s("PA_COMPETENCIA"),
         F::OrgaoUnidade,
         4,
         5},
        {s("204_DOTACOES.SIG"),
         s("Importando Despesa  EP-204"),
         s("7/66"),
         naoLocalizado("204_DOTACOES.SIG"),
         s("C1:$3;C2:$3;C3:$6;C4:$2;C5:$2;C6:$2;C7:$3;C8:$4;C9:$1;C10:$3;C11:$4;C12:$8;C13:$20;C14:$20;CGF:$1;"
           "CEF:$9"),
         s("SIM_EP2004"),
         {c(""), c("EP_CODIGO_MUNICIPIO"), c("EP_EXERCICIO"), c("EP_CODIGO_ORGAO"), c("EP_CODIGO_UNIDADE", U::Dois),
          c("EP_CODIGO_FUNCAO"), c("EP_CODIGO_SUBFUNCAO"), c("EP_CODIGO_PROGRAMA"), c("EP_CODIGO_PA"),
          c("EP_NUMERO_PA"), c("EP_NUMERO_SUBPA"), c("EP_ELEMENTO"), c(""), c("EP_VALOR", U::Valor),
          c("EP_GRUPO_FONTE"), c("EP_ESPECIFICA_FONTE")},
         {{s("EP_TIPO_DOCUMENTO"), s("204")}},
         s("EP_COMPETENCIA"),
         F::OrgaoUnidade,
         4,
         5},
    };
    return arquivos;
}

// ImportaLicitacoesTribunal tells these entries apart by index: 0 commissions, 1 tenders, 2
// contracts, 3 contractors. A new or moved entry means changing its labels, gauges and index tests
// too.
const std::vector<ArquivoTribunal> &ArquivosLicitacaoTribunal()
{
    // The entry for contractors takes every line, while the other three take a line when its first
    // field has exactly three characters.
    static const std::vector<ArquivoTribunal> arquivos{
        {s("503_COMISSAO_DE_LICITACAO.SIG"),
         s("COMISSAO CL-503"),
         s("1/3"),
         QString(),
         s("C1:$3;C2:$3;C3:$11;C4:$20;C5:$2;C6:$15"),
         s("SIM_CL503"),
         {c("CL_TIPO_DOCUMENTO"), c("CL_CODIGO_MUNICIPIO"), c("CL_CPF_GESTOR"), c("CL_DATA_CRIACAO", U::Data),
          c("CL_SEQ_COMISSAO"), c("CL_PORTARIA_CRIA")},
         {{s("CL_TIPO"), s("1")}, {s("CL_DATA_EXTINCAO"), s("0")}, {s("CL_COMPETENCIA"), s(" ")}, semGoverno()},
         QString(),
         F::TipoDeTres,
         0,
         0},
        {s("501_LICITACOES.SIG"),
         s("Licitação LI-501"),
         s("19/66"),
         s("Nenhum registro de Licitação Importado. Arquivo não contém dados ou o caminho é muito longo"),
         s("C1:$3;C2:$3;C3:$20;C4:$15;C5:$5;C6:$1;C7:$1;C8:$1;C9:$512"),
         s("SIM_LI501"),
         {c("LI_TIPO_DOCUMENTO"), c("LI_CODIGO_MUNICIPIO"), c("LI_DATA_PROCESSO", U::Data, "LI_DATA_ABERTURA"),
          c("LI_NUMERO"), c("LI_HORA"), c(""), c("LI_MODALIDADE"), c("LI_TIPO"), c("LI_OBJETO")},
         {semGoverno()},
         QString(),
         F::TipoDeTres,
         0,
         0},
        {s("511_CONTRATOS.SIG"),
         s("Contratos CO-511"),
         s("19/66"),
         s("Nenhum registro de Contratos Importado. Arquivo não contém dados ou o caminho é muito longo"),
         s("C1:$3;C2:$3;C3:$11;C4:$20;C5:$20;C6:$1;C7:$2"),
         s("SIM_CO511"),
         {c("CO_TIPO_DOCUMENTO"), c("CO_CODIGO_MUNICIPIO"), c("CO_CPF_GESTOR"),
          c("CO_DATA_CONTRATO", U::DataMes, "CO_COMPETENCIA"), c("CO_NUM_CONTRATO"), c("CO_TIPO"),
          c("CO_NUM_ORIGINAL")},
         {{s("CO_MODALIDADE"), s("OR")},
          {s("CO_DATA_CONTRATO_ORIGINAL"), 0},
          {s("CO_DATA_INICIO_VIGENCIA"), 0},
          {s("CO_DATA_FIM_VIGENCIA"), 0},
          {s("CO_OBJETO"), s(" ")},
          {s("CO_VALOR_TOTAL"), 0},
          {s("CO_DATA_INICIO_OBRA"), 0},
          {s("CO_TIPO_OBRA"), vazio()},
          {s("CO_NUMERO_OBRA"), vazio()},
          {s("CO_DATA_FIM_OBRA"), 0},
          semGoverno()},
         QString(),
         F::TipoDeTres,
         0,
         0},
        // The fifth field (1 character) is the contractor's document type,
        // the sixth (14) the document.
        {s("CT.CSV"),
         s("Contratados CO-511"),
         s("19/66"),
         QString(),
         s("C1:$3;C2:$11;C3:$20;C4:$15;C5:$1;C6:$14;C7:$60"),
         s("SIM_CT513"),
         {c("CT_CODIGO_MUNICIPIO"), c("CO_CPF_GESTOR"), c("CT_DATA_CONTRATO", U::DataTexto), c("CT_NUM_CONTRATO"),
          c("CT_TIPO_DOC_CONTRATADO"), c("CT_DOC_CONTRATADO"), c("CT_CONTRATADO")},
         {{s("CT_TIPO_DOCUMENTO"), s("513")},
          {s("CT_ENDERECO"), s(" ")},
          {s("CT_FONE"), s(" ")},
          {s("CT_CEP"), s(" ")},
          {s("CT_MUNICIPIO"), s(" ")},
          {s("CT_UF"), s(" ")},
          {s("CT_COMPETENCIA"), s(" ")},
          semGoverno()},
         QString(),
         F::Nenhum,
         0,
         0},
    };
    return arquivos;
}

// Every field is read as text, and ConverteLinhaTribunal converts it later; that way an error can
// name the file, line and column. A field beyond the end of the column list gets an empty column
// name.
TipoImportacaoSim TipoTribunal(const ArquivoTribunal &a)
{
    TipoImportacaoSim t;
    t.tabela = a.tabela;
    t.titulo = a.titulo;
    t.passo = a.passo;
    t.colunaCompetencia = a.colunaCompetencia;
    t.comGoverno = false;
    t.textoVazio = true;
    // A line may end with a separator.
    t.camposNaoLidos = 1;
    const auto lista = campos(a.definicao);
    for (std::size_t i = 0; i < lista.size(); ++i)
        t.campos.push_back({i < a.campos.size() ? a.campos[i].coluna : QString(),
                            {platform::CsvType::Text, lista[i].second}});
    return t;
}

// Writes a definition back with the widths found in tipo, which may differ from the declared ones.
// A bare "C7" stays bare while its width is 80 and becomes "C7:$100" when it is 100; a field
// declared with a width always shows one. The shorter of the two lists sets the end.
QString DefinicaoTribunal(const TipoImportacaoSim &tipo, const ArquivoTribunal &arquivo)
{
    const auto lista = campos(arquivo.definicao);
    QStringList partes;
    const QStringList declarados = arquivo.definicao.split(u';');
    for (std::size_t i = 0; i < tipo.campos.size() && i < lista.size(); ++i)
        partes << (declarados[int(i)].contains(u':') || tipo.campos[i].formato.width != 80
                       ? lista[i].first + s(":$") + QString::number(tipo.campos[i].formato.width)
                       : lista[i].first);
    return partes.join(u';');
}

// Takes digits with an optional minus sign and a point before the decimals: "1234.50" passes,
// while "1.234,50", "+5", " 5" and an empty text throw. The form is checked first, so
// Currency::fromString sees plain numbers.
Currency ValorTribunal(const QString &texto)
{
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!forma.match(texto).hasMatch())
        throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
    return Currency::fromString(texto);
}

// Here the decimal sign is a comma, as the user types it, unlike the point in the files. "5,25 %"
// loses the sign and then the blank before it and is read as 5,25; "5.25" and an empty text throw.
Currency PercentualTribunal(const QString &texto)
{
    QString t = texto.trimmed();
    if (t.endsWith(u'%'))
        t.chop(1);
    t = t.trimmed();
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    if (!forma.match(t).hasMatch())
        throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
    return Currency::fromString(t);
}

// Multiplies the rows per source of revenue and expense by the same factor. The totals of the
// budget lines are left as they are; TotalizaOrcamentoTribunal recalculates them.
void IncrementaFontesOrcamento(platform::Database &db, const Currency &percentual)
{
    // 1 + P/100 exactly: P holds four decimals, the factor six.
    const QString fator = QString::number(1000000 + percentual.units());
    // For 5,25 percent the units are 52500, the sum is 1052500 and the split six digits from the
    // right gives "1.052500". Passed as text and cast to NUMERIC, the factor never goes through
    // binary floating point.
    const QString f = fator.left(fator.size() - 6) + u'.' + fator.right(6);
    db.exec(s("UPDATE PREVISAOFONTERECEITA SET PREVALOR = PREVALOR * CAST(:F AS NUMERIC(18,6))"), {{s("F"), f}});
    db.exec(s("UPDATE DOTACOESPORFONTE SET DPFVALOR = DPFVALOR * CAST(:F AS NUMERIC(18,6))"), {{s("F"), f}});
}

// Cuts amounts down rather than to the nearest step. casas counts digits from the cents upwards: 1
// clears the last cent digit, 2 all cents, 3 the units of the currency too. Outside 1 to 5 nothing
// is changed.
void ArredondaFontesOrcamento(platform::Database &db, int casas)
{
    if (casas < 1 || casas > 5)
        return;
    qint64 passo = 1;
    for (int i = 0; i < casas; ++i)
        passo *= 10;
    // With casas 2 the step is 100: 1234.56 becomes 123456 cents, less the remainder 56 is 123400,
    // and divided by 100 is 1234.00. With casas 3 the remainder is 456 and the result 1230.00.
    for (const auto &[tabela, coluna] :
         {std::pair{"PREVISAOFONTERECEITA", "PREVALOR"}, std::pair{"DOTACOESPORFONTE", "DPFVALOR"}})
        db.exec(QStringLiteral("UPDATE %1 SET %2 = (CAST(%2 * 100 AS BIGINT) - MOD(CAST(%2 * 100 AS BIGINT), :P)) / "
                               "CAST(100 AS NUMERIC(18,2))")
                    .arg(s(tabela), s(coluna)),
                {{s("P"), passo}});
}

// Has to run after the increment and the rounding, so that the totals equal the sums of the
// adjusted rows.
void TotalizaOrcamentoTribunal(platform::Database &db)
{
    // Revenue lines under "AA" were booked on the collecting unit by linhaDoCadastro, so this
    // organ and its unit are dropped. The unit goes before the organ it belongs to.
    db.exec(s("DELETE FROM UNIDADEORCAMENTARIA WHERE UNDCODIGO = 'AA'"));
    db.exec(s("DELETE FROM ORGAO WHERE ORGCODIGO = 'AA'"));
    // SUM over no rows is null, so an appropriation without any row per source ends with a null
    // value; the same holds for the revenue total below.
    db.exec(s("UPDATE DOTACOES D SET DOTVALOR = (SELECT SUM(F.DPFVALOR) FROM DOTACOESPORFONTE F WHERE F.DPFREDUZIDO "
              "= D.DOTREDUZIDO)"));
    db.exec(s("UPDATE ORCAMENTORECEITA O SET ORCPREVISAO = (SELECT SUM(P.PREVALOR) FROM PREVISAOFONTERECEITA P WHERE "
              "P.PREORCAMENTORECEITA = O.ORCCOD)"));
    // The type is copied from the project with the same identifier; without such a project it
    // becomes null.
    db.exec(s("UPDATE DOTACOES D SET DOTTIPOORCAMENTO = (SELECT FIRST 1 P.PRJTIPOORCAMENTO FROM PROJETOSATIVIDADES P "
              "WHERE P.PRJNUMIDENT = D.DOTNUMIDENT)"));
}

namespace {

// The date of a court file's field: characters 1-4, 6-7 and 9-10.
// A day written YYYY-MM-DD (a time after it is passed over) as YYYYMMDD; a
// day that does not exist is no date.
QString dataTribunal(const QString &texto)
{
    // An empty text passes and comes back empty. The use Data then fails when it is made a number,
    // while DataTexto and DataMes store it empty.
    if (!texto.isEmpty() && !QDate::fromString(texto.left(10), QStringLiteral("yyyy-MM-dd")).isValid())
        throw ConversionError(QStringLiteral("'%1' is not a valid date").arg(texto));
    // "2024-03-15 10:00" gives "20240315".
    return texto.mid(0, 4) + texto.mid(5, 2) + texto.mid(8, 2);
}

qint64 inteiro(const QString &texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return v;
}

// One field of a court line converted as its use says.
void converteCampo(RegistroImportacaoSim &r, const CampoTribunal &campo, int pos, const QString &texto)
{
    // Rewrites the field in place and may add a second column. A text that does not fit throws
    // ConversionError, which ConverteLinhaTribunal turns into a message with its place in the
    // file.
    switch (campo.uso) {
    case U::Texto:
        break;
    case U::Inteiro:
        r.define(pos, inteiro(texto));
        break;
    case U::Valor:
        r.define(pos, QVariant::fromValue(ValorTribunal(texto)));
        break;
    case U::Dois:
        r.define(pos, texto.left(2));
        break;
    case U::Rubrica:
        // The field is cut to 12 characters and characters 13 to 15 go to the second column when
        // one is named. The open-data kinds name none.
        r.define(pos, texto.left(12));
        if (!campo.segunda.isEmpty())
            r.acrescenta(campo.segunda, texto.mid(12, 3));
        break;
    case U::Data: {
        // The day is stored as a number, 20240315 for 15 March 2024, so an empty date is refused
        // here.
        const qint64 dia = inteiro(dataTribunal(texto));
        r.define(pos, dia);
        if (!campo.segunda.isEmpty())
            r.acrescenta(campo.segunda, dia);
        break;
    }
    case U::DataTexto:
        r.define(pos, dataTribunal(texto));
        break;
    case U::DataMes:
        r.define(pos, dataTribunal(texto));
        // "2024-03-15" gives "03" and "2024", that is the competence "032024". The second column
        // is used without a test, so an entry with this use must name one.
        r.acrescenta(campo.segunda, texto.mid(5, 2) + texto.mid(0, 4));
        break;
    }
}

} // namespace

// Works through the columns by position and then adds the constants. Callers that need a text as
// it stood in the file must copy it first, as both budget imports do.
void ConverteLinhaTribunal(RegistroImportacaoSim &r, const ArquivoTribunal &a)
{
    for (std::size_t i = 0; i < a.campos.size(); ++i) {
        const CampoTribunal &campo = a.campos[i];
        const int pos = int(i) + 1;
        // Taken before the conversion, so the error message can quote what the file holds.
        const QString texto = r.texto(pos);
        try {
            converteCampo(r, campo, pos, texto);
        } catch (const ConversionError &) {
            const bool valor = campo.uso == U::Valor;
            // The user gets the file, line, position, column and at most 100 characters of the
            // text. A field without a column is called by its position, such as C13.
            throw platform::CsvFieldError(
                QStringLiteral("Arquivo %1, linha %2, campo %3 (%4): \"%5\" não é %6")
                    .arg(a.arquivo)
                    .arg(r.linhaArquivo())
                    .arg(pos)
                    .arg(campo.coluna.isEmpty() ? QStringLiteral("C%1").arg(pos) : campo.coluna, texto.left(100),
                         valor ? QStringLiteral("um valor") : campo.uso == U::Inteiro ? QStringLiteral("um número inteiro")
                                                                                   : QStringLiteral("uma data AAAA-MM-DD")));
        }
    }
    for (const auto &[coluna, valor] : a.constantes)
        r.acrescenta(coluna, valor);
}


namespace {

bool toma(const ArquivoTribunal &a, const platform::CsvFile &f, int i, const QString &filtro,
          const QString &orgaoFiltro)
{
    // True keeps the line. An empty filtro keeps all lines of the budget files filtered by organ
    // or unit; the tests for a length of three apply whatever the filter is.
    switch (a.filtro) {
    case F::Nenhum:
        return true;
    case F::MunicipioDeTres:
        return f.text(i, 2).size() == 3;
    case F::TipoDeTres:
        return f.text(i, 1).size() == 3;
    case F::Orgao:
        // Organs have no unit field, so the organ part alone is compared: for the unit "02-01"
        // this is "02".
        return filtro.isEmpty() || f.text(i, a.campoOrgao) == orgaoFiltro;
    case F::OrgaoUnidade:
        // Organ and unit joined must equal the digits of the chosen unit: "02" and "01" match
        // "0201".
        return filtro.isEmpty() || f.text(i, a.campoOrgao) + f.text(i, a.campoUnidade) == filtro;
    }
    return true;
}

} // namespace

namespace {

// A court file checked whole before its first line: its text and quotes, and
// a line end after its last line (a file cut in its last line is refused).
platform::CsvFile leArquivoTribunal(const QString &caminho)
{
    platform::CsvFile arquivo = platform::CsvFile::read(caminho, true, u';');
    arquivo.checkText();
    arquivo.checkEnded();
    return arquivo;
}

} // namespace

platform::CsvFile LeArquivoTribunal(const QString &pasta, const QString &nome)
{
    // When the lookup finds nothing, the plain path of folder and name goes to the reader, so a
    // missing file is dealt with in one place.
    const QString caminho = LocalizaArquivoSim(pasta, nome);
    return leArquivoTribunal(caminho.isEmpty() ? QDir(pasta).filePath(nome) : caminho);
}

namespace {

// The guards of the court budget's registry rows.
const std::vector<GuardaOrcamentoSim> &GuardasOrcamentoTribunal()
{
    using A = AcaoGuardaSim;
    // Static because the model keeps its address while the registry rows are built. Unlike the
    // open-data imports, this list covers NATUREZARECEITA too, since natures are created here
    // through LinhasOrcamentoSim.
    static const std::vector<GuardaOrcamentoSim> guardas{
        {s("ORGAO"), A::Ignora, {}},
        {s("UNIDADEORCAMENTARIA"), A::Ignora, {}},
        {s("NATUREZARECEITA"), A::Ignora, {}},
        {s("NATUREZADESPESA"), A::Para, {}},
        {s("ORCAMENTORECEITA"), A::Ignora, {}},
        {s("ORCAMENTORECEITA+"), A::Ignora, {}},
        {s("PREVISAOFONTERECEITA"), A::Mensagem, {{QString(), QString(), s("mensagem")}}},
        {s("PROGRAMAS"),
         A::Mensagem,
         {{s("PRIMARY"), s("Registro jágravado "), s("ident"), true},
          {s("FK_PROGRAMAS_2"), s("Subfunção não cadastrada "), s("subfuncao")},
          {s("FK_PROGRAMAS_1"), s("Função não cadastrada "), s("funcao")}}},
        {s("PROJETOSATIVIDADES"),
         A::Mensagem,
         {{s("PRIMARY"), s("Registro já gravado "), s("ident"), true},
          {s("FK_PROJETOSATIVIDADES_3"), s("Subfunção não cadastrada "), s("subfuncao")},
          {s("FK_PROJETOSATIVIDADES_1"), s("Função não cadastrada "), s("funcao")},
          {s("FK_PROJETOSATIVIDADES_2"), s("Unidade "), s("unidade")},
          {s("FK_PROJETOSATIVIDADES_4"), s("Programa "), s("programa")},
          {QString(), QString(), s("mensagem")}}},
        {s("DOTACOES"), A::Mensagem, {{QString(), QString(), s("mensagem")}}},
        {s("DOTACOES+"), A::Ignora, {}},
        {s("DOTACOESPORFONTE"), A::Ignora, {}},
    };
    return guardas;
}

// The registry rows of one budget line (CheckBox1); f(n) the line's field n
// as read.
void linhaDoCadastro(LinhasOrcamentoSim &c, const QString &tabela, const QStringList &campos,
                     const QString &arrecadadora)
{
    // Numbers are one higher than in the open-data rebuild because the document type comes first:
    // the element is field 12 here and 11 there. A line of SIM_PG205 matches no branch; programs
    // are made from the project lines.
    const auto f = [&campos](int n) { return campos.value(n - 1); };
    if (tabela == QLatin1String("SIM_OR103")) {
        c.orgao({f(4), f(6), f(5), f(7), {}, {}, {}, {}, {}});
    } else if (tabela == QLatin1String("SIM_UO104")) {
        c.unidade({f(4), f(5).left(2), f(6), f(7), f(8)});
    } else if (tabela == QLatin1String("SIM_RE201")) {
        // The nature is the whole field (rubric and complement).
        const QString natureza = f(6);
        // Comes before the revenue row, which refers to the nature.
        c.naturezaReceita(natureza, f(7));
        const bool aa = f(4) == QLatin1String("AA");
        // Without a collecting unit there is no organ to book "AA" revenue on, so the import stops
        // instead of writing rows without one.
        if (aa && arrecadadora.left(2).trimmed().isEmpty())
            ParaImportacaoSim(s("Defina a Unidade Arrecadadora Para Receitas na Unidade AA-AA "));
        ReceitaSim receita;
        receita.natureza = natureza;
        receita.nome = f(7);
        // With the collecting unit "0201" an "AA" line gets organ "02" and unit "01"; other lines
        // keep their own.
        receita.orgao = aa ? arrecadadora.left(2) : f(4);
        receita.unidade = aa ? arrecadadora.mid(2, 2) : f(5).left(2);
        receita.unidadePrevisao = aa ? arrecadadora.mid(2, 2) : f(5);
        receita.orgaoUnidade = aa ? arrecadadora : f(4) + f(5);
        receita.abreviacao = f(7).left(30);
        // The code is the group followed by the specification: "1" and "500000000" give
        // "1500000000". Appropriations build it in the same way, so both sides name a source
        // alike.
        receita.fonte = f(9) + f(10);
        receita.complementoFonte = s("0000");
        receita.exercicio = f(3);
        receita.previsao = ValorTribunal(f(8));
        c.receita(receita);
    } else if (tabela == QLatin1String("SIM_DE202")) {
        c.naturezaDespesa(f(6), f(7));
    } else if (tabela == QLatin1String("SIM_PA203")) {
        // The program is written first because the project refers to it; FK_PROJETOSATIVIDADES_4
        // would otherwise be able to refuse the project.
        c.programa(f(8), f(6), f(7), f(12), f(9) + f(10));
        c.projeto({f(4), f(5).left(2), f(6), f(7), f(8), f(9), f(10), f(11), f(13), f(12)});
    } else if (tabela == QLatin1String("SIM_EP2004")) {
        c.dotacao({f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), f(12), f(15) + f(16), ValorTribunal(f(14))});
    }
}

} // namespace

// The competence is checked and the user asked before the first delete. From inicia to confirma
// the emptying, the import, the adjustments and the block belong to one run, so a stop in between
// leaves it unconfirmed.
void ImportaArquivosOrcamentoTribunal(ContextoOrcamentoTribunal &ctx, platform::Database &db)
{
    ContextoHistoricoSim &j = ctx.janela;
    // The competence before anything changes: MMYYYY, only its year is used.
    const QString mes = j.competencia.left(2), ano = j.competencia.mid(2, 4);
    const int numeroMes = int(inteiro(mes));
    // The date test also refuses the year 0000, which is four digits but no year for QDate.
    if (ano.size() != 4 || !QDate(int(inteiro(ano)), 1, 1).isValid())
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(ano));

    // 1.
    const int tipoEntidade = int(db.scalar(s("SELECT FIRST 1 ENTTIPO FROM ENTIDADE")).toLongLong());
    if (j.progressoArquivo)
        j.progressoArquivo(0);
    if (j.progressoGeral)
        j.progressoGeral(0);
    // 2.
    if (db.exists(s("SELECT FIRST 1 1 FROM SIM_OR103")))
        ConfirmaImportacaoSim(s("Já importado o SIM do Orçamento. Iportar Novamente??"));
    // Must stay ahead of the deletes below, as it is the last point where the user is asked.
    ConfirmaApagarRegistroSim(db);

    // This object is changed between files while the run exists, so it has to live as long as the
    // run and remain the same object.
    ContextoImportacaoSim importacao;
    importacao.competencia = s("00") + ano;
    importacao.pastaOrigem = j.pasta;
    importacao.mostraArquivo = j.mostraArquivo;
    importacao.progressoArquivo = j.progressoArquivo;
    importacao.progressoGeral = j.progressoGeral;
    importacao.processaEventos = j.processaEventos;
    std::optional<ImportacaoSim> execucao;
    execucao.emplace(importacao, db, QString(), 7);
    ImportacaoSim &run = *execucao;
    run.inicia();

    // 3.
    for (const char *tabela : {"SIM_ARQUIVOS", "SIM_EP2004", "SIM_PA203", "SIM_PG205", "SIM_DE202", "SIM_RE201",
                               "SIM_UO104", "SIM_OR103", "SIM_ERROS"})
        db.exec(s("DELETE FROM ") + s(tabela));
    // The registry is emptied just when it will be filled again. Rows that refer to others go
    // first, down to units and organs.
    if (j.inserirBanco)
        for (const char *tabela : {"DOTACOESPORFONTE", "DOTACOES", "PROJETOSATIVIDADES", "PROGRAMAS",
                                   "PREVISAOFONTERECEITA", "ORCAMENTORECEITA", "RPPROJETOATIVIDADE", "RPUNIDADE",
                                   "UND_ORC_ORD", "UND_ORC_UND_GES", "UNIDADEGESTORA", "UNIDADEORCAMENTARIA", "ORGAO"})
            db.exec(s("DELETE FROM ") + s(tabela));

    // 4.
    const QString competencia = QStringLiteral("%1").arg(numeroMes) + ano;
    // The month went through a number, so March 2024 is "32024" here and one zero brings it to
    // "032024". The min keeps the count of zeros from going negative with a longer text.
    if (ctx.reescreveCompetencia)
        ctx.reescreveCompetencia(QString(6 - std::min<int>(6, int(competencia.size())), u'0') + competencia);
    if (ctx.copiaPasta)
        ctx.copiaPasta(j.pasta);
    if (ctx.grade)
        ctx.grade(true);

    // Digits alone, for comparison with organ and unit joined; the organ is taken from the first
    // two characters as typed.
    const QString filtro = soNumeros(j.unidade);
    const QString orgaoFiltro = j.unidade.left(2);
    // Both are prepared once and run for each revenue or appropriation line, with or without the
    // registry option. Their results are not read here.
    platform::Query chaveReceita(db, s("EXECUTE PROCEDURE SP_GEN_ORCAMENTORECEITA_ID"));
    platform::Query chaveDotacao(db, s("EXECUTE PROCEDURE SP_GEN_DOTACOES_ID"));
    ModeloLinhasOrcamentoSim modelo;
    modelo.guardas = &GuardasOrcamentoTribunal();
    const int exercicio = ctx.exercicio.toInt();
    // An exercise that is empty or not a number converts to 0, and the year of the competence
    // takes its place.
    modelo.abertura = QDate(exercicio > 0 ? exercicio : int(inteiro(ano)), 1, 1);
    modelo.dotacaoBloqueada = true;
    modelo.fontesConferidas = true;
    LinhasOrcamentoSim cadastro(db, modelo);
    cadastro.mensagem = [](const QString &texto) { MensagemImportacaoSim(texto); };
    cadastro.processaEventos = j.processaEventos;
    cadastro.progresso = j.progressoTexto;

    // 5-8.
    for (const ArquivoTribunal &a : ArquivosOrcamentoTribunal()) {
        const TipoImportacaoSim tipo = TipoTribunal(a);
        const platform::CsvFile arquivo = LeArquivoTribunal(j.pasta, a.arquivo);
        const bool receita = a.tabela == QLatin1String("SIM_RE201");
        const bool elementos = a.tabela == QLatin1String("SIM_EP2004");
        if (arquivo.isEmpty()) {
            // An empty file stops the import with its own message. The exception is revenue for an
            // entity of another type than 1, which goes on without any.
            if (!receita || tipoEntidade == 1)
                ParaImportacaoSim(a.mensagemVazio);
        }
        // While the revenue file is read its gauge stays at zero.
        if (receita) {
            if (j.progressoArquivo)
                j.progressoArquivo(0);
            importacao.progressoArquivo = nullptr;
        }
        run.importaArquivo(
            arquivo, tipo, false,
            [&](RegistroImportacaoSim &r) {
                // Copied before the conversion changes the record; linhaDoCadastro needs the full
                // texts, for instance the nature with its complement.
                QStringList lidos;
                for (int n = 1; n <= int(tipo.campos.size()); ++n)
                    lidos << r.texto(n);
                ConverteLinhaTribunal(r, a);
                if (receita)
                    chaveReceita.exec();
                if (elementos)
                    chaveDotacao.exec();
                const std::optional<QString> recusa = run.insere(r);
                // A refused appropriation leaves a finding and the import goes on; refusals in the
                // other files are not recorded here.
                if (recusa && elementos)
                    InsereErroSim(db, OcorrenciaErro, s("EP"), s("EP"), QString(), *recusa, r.texto(6), r.texto(6), 0);
                // Depends on the option alone, so a line refused by the history table still
                // reaches the registry.
                if (j.inserirBanco)
                    linhaDoCadastro(cadastro, a.tabela, lidos, j.unidadeArrecadadora);
            },
            [&](const platform::CsvFile &f, int i) { return toma(a, f, i, filtro, orgaoFiltro); });
        // Puts the gauge back after the revenue file, so the files that follow show their
        // progress.
        importacao.progressoArquivo = j.progressoArquivo;
        run.arquivoProcessado();
    }

    // 9. Increment and rounding of the rows per source, then the totals.
    if (ctx.incremento)
        IncrementaFontesOrcamento(db, PercentualTribunal(ctx.percentual));
    // The increment has to come first, as it brings cents back: 1000.00 with 5,25 percent is
    // 1052.50 and is then cut with casas 2 to 1052.00. Cut first, the result would stay at
    // 1052.50.
    if (ctx.arredonda)
        ArredondaFontesOrcamento(db, ctx.casas);
    if (j.inserirBanco)
        TotalizaOrcamentoTribunal(db);
    // The block runs from 1 to 31 January of the budget year and is written before confirma, so it
    // stands or falls with the import.
    const QDate primeiro(int(inteiro(ano)), 1, 1);
    GravaBloqueioOrcamentoSim(db, primeiro, QDate(primeiro.year(), 1, 31));
    run.confirma();
    if (ctx.grade)
        ctx.grade(false);
    MensagemImportacaoSim(s("Arquivos do Orçamento Importados com Sucesso! "));
}

// The contractors' file has a fixed place of its own and is not looked for in the import folder.
QString ArquivoContratadosTribunal()
{
    return platform::mapFixedPath(s("\\QUARVO\\CT.CSV"));
}

// Imports commissions, tenders, contracts and contractors in one run. contratados is the full path
// of the last of them.
void ImportaLicitacoesTribunal(ContextoHistoricoSim &ctx, platform::Database &db, const QString &contratados)
{
    // Checked first because the lines of commissions, tenders and contracts are compared with this
    // code; an empty one would match none of them.
    if (ctx.codigoMunicipio.isEmpty())
        ParaImportacaoSim(s("Falta Informar o Código do Município para o SIM"));
    if (ctx.progressoArquivo)
        ctx.progressoArquivo(0);
    ContextoImportacaoSim importacao;
    importacao.pastaOrigem = ctx.pasta;
    importacao.mostraArquivo = ctx.mostraArquivo;
    importacao.progressoArquivo = ctx.progressoArquivo;
    importacao.processaEventos = ctx.processaEventos;
    std::optional<ImportacaoSim> execucao;
    execucao.emplace(importacao, db, QString(), 3);
    ImportacaoSim &run = *execucao;
    run.inicia();

    const std::vector<ArquivoTribunal> &arquivos = ArquivosLicitacaoTribunal();
    // In step with the first three entries of the list; the contractors have no label because
    // their lines skip the municipality check.
    const QStringList siglas{s("CL"), s("LI"), s("CO")};
    const std::vector<int> gauges{33, 66};
    bool semContratos = false;
    for (std::size_t k = 0; k < arquivos.size(); ++k) {
        const ArquivoTribunal &a = arquivos[k];
        const bool ct = k == 3;
        const TipoImportacaoSim tipo = TipoTribunal(a);
        // The path of the contractors' file is used as given, while the others are looked up by
        // name in the folder.
        const platform::CsvFile arquivo =
            ct ? leArquivoTribunal(contratados) : LeArquivoTribunal(ctx.pasta, a.arquivo);
        if (ct) {
            // No progress of its lines.
            importacao.progressoArquivo = nullptr;
        }
        run.importaArquivo(
            arquivo, tipo, false,
            [&](RegistroImportacaoSim &r) {
                // One line of another municipality stops the whole import before anything is
                // confirmed. Contractors are left out: their municipality is field 1, and field 2
                // holds another value.
                if (!ct && r.texto(2) != ctx.codigoMunicipio)
                    ParaImportacaoSim(s("Código do município do ") + siglas[int(k)]
                                      + s(" importado diferente do município em uso"));
                ConverteLinhaTribunal(r, a);
                const std::optional<QString> recusa = run.insere(r);
                // Commissions and tenders: a refusal that names no key is told
                // with the row's fourth value.
                if (recusa && k < 2 && !recusa->contains(QLatin1String("FOREIGN KEY"))
                    && !ChaveDuplicadaSim(*recusa))
                    MensagemImportacaoSim(r.texto(4) + u'-' + *recusa);
            },
            [&](const platform::CsvFile &f, int i) { return toma(a, f, i, QString(), QString()); });
        // An empty tender file is reported and the import goes on with the contracts.
        if (k == 1 && arquivo.isEmpty())
            MensagemImportacaoSim(a.mensagemVazio);
        // Just noted here, so that the contractors are still imported and the run confirmed before
        // the user is told.
        if (k == 2)
            semContratos = arquivo.isEmpty();
        // The general gauge moves after the first two files, to 33 and 66, and reaches 100 at the
        // end.
        if (k < 2 && ctx.progressoGeral)
            ctx.progressoGeral(gauges[k]);
    }
    run.confirma();
    // Without contracts the message about them takes the place of the success message and the
    // gauge does not reach 100, but what was imported has been confirmed.
    if (semContratos) {
        MensagemImportacaoSim(arquivos[2].mensagemVazio);
        return;
    }
    if (ctx.progressoGeral)
        ctx.progressoGeral(100);
    MensagemImportacaoSim(s("Dados inseridos no Histórico do SIM"));
}
