/*
 * Turns records into the fixed-width text lines of the e-Contas return, taking the widths of
 * stored columns from the CREATE TABLE scripts. A profile names a table and lists its fields in
 * print order; ComporLinha walks that list, takes each value from the record or from a
 * calculation, pads or cuts it with preenche and joins the pieces. The tables are parsed on first
 * use and kept, and the widths of each profile are cached under its address, so profiles must live
 * as long as the program. Every finished line has to have the exact line length and end in "*", or
 * composing it throws, which is how a wrong width or a field left out comes to light.
 */
#include "ModeloEcontas.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "schema/Schema.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// The scripts of the e-Contas folder of the schema.
QStringList scriptsEcontas()
{
    QStringList encontrados;
    // Only the script's immediate folder counts; one in a subfolder of econtas is not picked up.
    for (const QString &script : schema::scripts(schema::Content::Structure))
        if (QFileInfo(script).dir().dirName() == QLatin1String("econtas"))
            encontrados << script;
    return encontrados;
}

// The CREATE TABLE statements of the scripts: one column a line, its width in
// parentheses, "provisória" in the line's comment.
std::vector<TabelaEcontas> leTabelas()
{
    const QStringList scripts = scriptsEcontas();
    // Stopping here names the real cause; an empty list would otherwise show up later as a table
    // that is not described.
    if (scripts.isEmpty())
        throw VarneoError(QStringLiteral("Scripts de schema/econtas não encontrados"));
    QString texto;
    for (const QString &script : scripts) {
        QFile arquivo(script);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw VarneoError(QStringLiteral("Script %1 não pôde ser lido").arg(script));
        // The added line break keeps the last line of one script from running into the first of
        // the next, where the anchored patterns would miss it.
        texto += QString::fromUtf8(arquivo.readAll()) + QLatin1Char('\n');
    }

    // The opening parenthesis has to stand on the same line as CREATE TABLE and the name, or the
    // table is passed over.
    static const QRegularExpression inicio(QStringLiteral("^\\s*CREATE TABLE (\\w+)\\s*\\("),
                                           QRegularExpression::CaseInsensitiveOption);
    // Only the listed types are recognised; a line with another type yields no column, and a
    // profile that uses it fails when its widths are looked up. Of NUMERIC(15,2) the pattern
    // captures just the 15.
    static const QRegularExpression coluna(
        QStringLiteral("^\\s*(\\w+)\\s+(CHAR|VARCHAR|INTEGER|BIGINT|SMALLINT|NUMERIC|DATE|TIMESTAMP)"
                       "(?:\\((\\d+)(?:,\\d+)?\\))?"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<TabelaEcontas> tabelas;
    bool dentro = false;
    for (const QString &linha : texto.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = inicio.match(linha);
        if (m.hasMatch()) {
            tabelas.push_back({m.captured(1).toUpper(), {}});
            dentro = true;
            continue;
        }
        if (!dentro)
            continue;
        // The SQL comment is cut off before matching, so a semicolon or a type name inside it has
        // no effect. The "provisória" mark is searched in the whole line, because it stands in
        // that comment.
        const QString codigo = linha.section(QStringLiteral("--"), 0, 0);
        const QRegularExpressionMatch c = coluna.match(codigo);
        // The pattern sets no word boundary after the type, so "CONSTRAINT DATE_X" would read as a
        // column named CONSTRAINT of type DATE; this test drops it.
        if (c.hasMatch() && c.captured(1).toUpper() != QLatin1String("CONSTRAINT")) {
            const QString tipo = c.captured(2).toUpper();
            const bool texto = tipo == QLatin1String("CHAR") || tipo == QLatin1String("VARCHAR");
            // Only text columns keep a width: VARCHAR(60) gives 60, NUMERIC(15,2) gives 0. A field
            // on a column of width 0 prints nothing unless the profile sets a width of its own.
            tabelas.back().colunas.push_back({c.captured(1).toUpper(), tipo, texto ? c.captured(3).toInt() : 0,
                                              linha.contains(QStringLiteral("provisória"))});
        }
        // Tested after the column match, so a column on the closing line still counts. Until the
        // next CREATE TABLE all lines are ignored, indexes and grants included.
        if (codigo.contains(QLatin1Char(';')))
            dentro = false;
    }
    return tabelas;
}

// Gives back exactly "largura" characters for any width from zero up, which the column positions
// of every line rest on. As text, "AB" at width 4 becomes "AB" and two blanks, and "ABCDE" becomes
// "ABCD".
QString preenche(QString valor, int largura, PreenchimentoCampo preenchimento)
{
    switch (preenchimento) {
    case PreenchimentoCampo::Texto:
        break;
    case PreenchimentoCampo::Numero:
        // Stored codes and amounts carry the column's trailing blanks.
        while (valor.endsWith(QLatin1Char(' ')))
            valor.chop(1);
        // An empty or all-blank number becomes a full run of zeros, so a NULL date or amount
        // prints as zeros and not as blanks. Trimming comes first because trailing blanks would
        // count as part of the value and leave no room for the fill.
        valor = valor.isEmpty() ? QString(largura, QLatin1Char('0')) : AlinhaTexto(largura, QStringLiteral("0"), valor, QStringLiteral("I"));
        break;
    case PreenchimentoCampo::ADireita:
        while (valor.endsWith(QLatin1Char(' ')))
            valor.chop(1);
        valor = AlinhaTexto(largura, QStringLiteral(" "), valor, QStringLiteral("I"));
        break;
    }
    if (valor.size() < largura)
        valor += QString(largura - valor.size(), QLatin1Char(' '));
    // A value that is still too long keeps its leftmost characters, without an error.
    return valor.left(largura);
}

}

namespace campos_econtas {

// Sets no width, so the table's column decides it unless the caller fills in "largura" or "ate"
// afterwards.
CampoLinha col(const QString &nome, PreenchimentoCampo p)
{
    CampoLinha c;
    c.coluna = nome;
    c.preenchimento = p;
    return c;
}

CampoLinha num(const QString &nome)
{
    return col(nome, PreenchimentoCampo::Numero);
}

// Leaves the column name empty, so no width can be looked up and the one given here is final. The
// function is stored in the profile and runs for every line, so it may capture only values that
// outlive the call that built it.
CampoLinha calc(int largura, std::function<QString(const RegistroEcontas &, const ParametrosLinha &)> f,
                PreenchimentoCampo p)
{
    CampoLinha c;
    c.calculo = std::move(f);
    c.largura = largura;
    c.preenchimento = p;
    return c;
}

// Prints the caller's running number in place of the stored SEQUENCIAL, for files whose lines are
// numbered as they are written.
CampoLinha sequencia()
{
    return calc(10, [](const RegistroEcontas &, const ParametrosLinha &p) { return QString::number(p.sequencia); },
                PreenchimentoCampo::Numero);
}

CampoLinha brancos(int largura)
{
    return calc(largura, [](const RegistroEcontas &, const ParametrosLinha &) { return QString(); });
}

// Widens FINAL over the unused rest of the line: the value goes to the right end with blanks
// before it, which puts its "*" in the last position, where ComporLinha expects it.
CampoLinha finalADireita(int largura)
{
    CampoLinha c = col(QStringLiteral("FINAL"), PreenchimentoCampo::ADireita);
    c.largura = largura;
    return c;
}

}

namespace {

using namespace campos_econtas;

PerfilLinha perfil000()
{
    PerfilLinha p{QStringLiteral("000"), QStringLiteral("REG000"), {}};
    p.campos = {col(QStringLiteral("TIPOREGISTRO")), num(QStringLiteral("SEQUENCIAL")), col(QStringLiteral("BRANCO1")),
                num(QStringLiteral("EXERCICIO")), col(QStringLiteral("CODIGO_MUNICIPIO")),
                col(QStringLiteral("ESFERA_PODER")), col(QStringLiteral("BRANCO2")),
                col(QStringLiteral("VERSAO_LAYOUT")), col(QStringLiteral("TIPO_DECLARACAO")),
                num(QStringLiteral("DATA_GERACAO")), col(QStringLiteral("COD_ESTA_DECLARACAO")),
                col(QStringLiteral("COD_ULTIMA_DECLARACAO")), col(QStringLiteral("CNPJ")),
                col(QStringLiteral("USO_ORGAO"))};
    CampoLinha branco3 = col(QStringLiteral("BRANCO3"));
    // BRANCO3 stretches to the last position but one and leaves a single character for FINAL,
    // whatever the fields before it add up to.
    branco3.ate = LarguraLinhaEcontas - 1;
    p.campos.push_back(branco3);
    p.campos.push_back(col(QStringLiteral("FINAL")));
    return p;
}

// Dropping the two columns needs no other change, since BRANCO3 grows by the width they took.
PerfilLinha perfil000Antigo()
{
    PerfilLinha p = perfil000();
    std::erase_if(p.campos, [](const CampoLinha &c) {
        return c.coluna == QLatin1String("COD_ESTA_DECLARACAO") || c.coluna == QLatin1String("CNPJ");
    });
    return p;
}

PerfilLinha perfil080()
{
    PerfilLinha p{QStringLiteral("080"), QStringLiteral("REG080"), {}};
    p.campos = {col(QStringLiteral("TIPOREGISTRO")), sequencia(), col(QStringLiteral("BRANCO1")),
                num(QStringLiteral("ORGAO_UNIDADE_GESTORA")), col(QStringLiteral("COD_EVENTO")),
                col(QStringLiteral("COD_CONTA")), num(QStringLiteral("SALDO")), col(QStringLiteral("BRANCO2")),
                col(QStringLiteral("BRANCO3")), col(QStringLiteral("BRANCO4")), col(QStringLiteral("BRANCO5")),
                col(QStringLiteral("BRANCO6")), finalADireita(201)};
    return p;
}

// Record 090 has no table of its own here: its columns and widths come from REG100, and the record
// passed in must carry that table's column names.
PerfilLinha perfil090()
{
    PerfilLinha p{QStringLiteral("090"), QStringLiteral("REG100"), {}};
    p.campos = {col(QStringLiteral("TIPOREGISTRO")), sequencia(), col(QStringLiteral("BRANCO1")),
                num(QStringLiteral("SEQ_CONTABIL")), num(QStringLiteral("ORGAO_UNIDADE_GESTORA")),
                num(QStringLiteral("DATA_LANCAMENTO")), col(QStringLiteral("COD_EVENTO")),
                col(QStringLiteral("COMPLEMENTO_HIS_PADRAO")), num(QStringLiteral("VALOR")),
                col(QStringLiteral("OPERACAO_CONTABIL")), finalADireita(838)};
    return p;
}

// Characters 6-10 of the organ-and-unit code, in front of the closing text from 2022.
QString unidadeFechamento(const RegistroEcontas &r)
{
    // Filling to ten characters first makes the cut valid for a short or missing code.
    // "0200100305" gives "00305", an empty code "00000".
    return preenche(r.texto(QStringLiteral("ORGAO_UNIDADE_GESTORA")), 10, PreenchimentoCampo::Numero).mid(5, 5);
}

// The variant changes only the classification and the closing text; all other fields are the same
// in both. The lambdas capture it by value because they go on running after this function has
// returned.
PerfilLinha perfil100(VarianteLinha100 variante)
{
    using P = PreenchimentoCampo;
    PerfilLinha p{QStringLiteral("100"), QStringLiteral("REG100"), {}};
    CampoLinha conta = col(QStringLiteral("COD_CONTA"));
    // The account is held to nine characters and followed by two fixed blanks, so longer account
    // codes lose their end and the field still takes eleven positions.
    conta.largura = 9;
    p.campos = {col(QStringLiteral("TIPOREGISTRO")), sequencia(), col(QStringLiteral("BRANCO1")),
                col(QStringLiteral("ESFERA_PODER")), num(QStringLiteral("ORGAO_UNIDADE_GESTORA")),
                calc(10, [](const RegistroEcontas &, const ParametrosLinha &p) {
                    // The entry number comes from the caller, not from the stored SEQ_CONTABIL,
                    // and is separate from the line number, so rows of one entry can share it.
                    return QString::number(p.numeroLancamento);
                }, P::Numero),
                num(QStringLiteral("DATA_LANCAMENTO")), col(QStringLiteral("COD_EVENTO")), conta, brancos(2),
                col(QStringLiteral("OPERACAO_CONTABIL")), col(QStringLiteral("COD_HISTORICO_PADRAO")),
                col(QStringLiteral("COMPLEMENTO_HIS_PADRAO")), num(QStringLiteral("VALOR")),
                col(QStringLiteral("VINCULO_CONTABIL")), col(QStringLiteral("ESFERA_ORCAMENTARIA")),
                col(QStringLiteral("TIPO_ADMINISTRACAO")), col(QStringLiteral("COD_FUNCAO")),
                col(QStringLiteral("COD_SUBFUNCAO")), col(QStringLiteral("COD_PROGRAMA")),
                col(QStringLiteral("DESC_PROGRAMA")), col(QStringLiteral("COD_PROJETO_ATIVIDADE")),
                col(QStringLiteral("NUM_PROJETO_ATIVIDADE")), col(QStringLiteral("DESC_PROJETO_ATIVIDADE")),
                calc(10, [](const RegistroEcontas &r, const ParametrosLinha &p) {
                    return FonteLinha100(r.texto(QStringLiteral("COD_FONTE_RECURSO")), p.exercicio);
                }),
                col(QStringLiteral("TIPO_ALTERACAO_ORCAMENTARIA")), col(QStringLiteral("NUM_LEI")),
                num(QStringLiteral("DATA_LEI")), col(QStringLiteral("NUM_DECRETO_PORTARIA")),
                num(QStringLiteral("DATA_DECRETO_PORTARIA")), col(QStringLiteral("NUM_DOCUMENTO")),
                col(QStringLiteral("TIPO_DOC_PROCESSADO")), col(QStringLiteral("DOC_CREDOR")),
                col(QStringLiteral("NOME_CREDOR")), col(QStringLiteral("MODALIDADE_EMPENHO")),
                col(QStringLiteral("MODALIDADE_LICITACAO")), col(QStringLiteral("TIPO_LICITACAO")),
                col(QStringLiteral("NUM_LICITACAO")), num(QStringLiteral("DATA_LICITACAO")),
                col(QStringLiteral("OBJETO_LICITADO")), col(QStringLiteral("TIPO_APURACAO")),
                col(QStringLiteral("TIPO_PUBLICACAO")), num(QStringLiteral("DATA_PUBLICACAO")),
                num(QStringLiteral("VALOR_ADJUDICADO")), col(QStringLiteral("TIPO_DOC_FISCAL")),
                col(QStringLiteral("SERIE_NOTA")), col(QStringLiteral("NUMERO_NOTA")),
                num(QStringLiteral("DATA_NOTA")), num(QStringLiteral("ICMS_DESTACADO")),
                num(QStringLiteral("ICMS_RETIDO")), col(QStringLiteral("SERIE_SELO")),
                col(QStringLiteral("NUMERO_SELO")), col(QStringLiteral("REFERENCIA")),
                col(QStringLiteral("COD_CFOP")), num(QStringLiteral("ISS_DESTACADO")),
                num(QStringLiteral("INSS_DESTACADO")), num(QStringLiteral("VALIDADE_NOTA")),
                col(QStringLiteral("BANCO")), col(QStringLiteral("AGENCIA")), col(QStringLiteral("CONTA_CORRENTE")),
                col(QStringLiteral("TIPO_TRANSACAO")), col(QStringLiteral("NUM_TRANSACAO")),
                col(QStringLiteral("CPF_ORDENADOR")), col(QStringLiteral("CPF_CONTADOR")),
                calc(10, [variante](const RegistroEcontas &r, const ParametrosLinha &) {
                    return ClassificacaoLinha100(r.texto(QStringLiteral("CLASS_REC_DESP")), variante);
                }),
                col(QStringLiteral("COD_LICITACAO")), brancos(20),
                calc(64, [variante](const RegistroEcontas &r, const ParametrosLinha &p) {
                    // Despite its name, BRANCO2 carries a label that is printed at the end of the
                    // line.
                    const QString rotulo = r.texto(QStringLiteral("BRANCO2"));
                    const QString periodo = preenche(r.texto(QStringLiteral("REG000")), 3, P::Texto);
                    const bool regravacao = variante == VarianteLinha100::Regravacao;
                    // Before 2022 the label has all 64 positions; a rewritten line spends 3 on the
                    // period and 1 on the dash, leaving 60.
                    if (p.exercicio < 2022)
                        return regravacao ? periodo + QLatin1Char('-') + rotulo.left(60) : rotulo.left(64);
                    // From 2022 five positions go to the unit, leaving 59, or 55 for the label
                    // after period and dash. Period "901", label "LOA" and code "0200100305" give
                    // "00305901-LOA" and blanks up to 64.
                    return unidadeFechamento(r)
                           + preenche(regravacao ? periodo + QLatin1Char('-') + rotulo.left(55) : rotulo.left(59),
                                      59, P::Texto);
                }),
                col(QStringLiteral("FINAL"))};
    return p;
}

// With a running number the field is ten characters wide; with the stored one it takes the width
// of the SEQUENCIAL column.
CampoLinha numeroLinha(NumeroLinhaEcontas numero)
{
    return numero == NumeroLinhaEcontas::Corrido ? sequencia() : num(QStringLiteral("SEQUENCIAL"));
}

// All columns after the line number go through col and not num, dates included, so a missing date
// stays blank instead of turning into zeros.
PerfilLinha perfil010(NumeroLinhaEcontas numero)
{
    PerfilLinha p{QStringLiteral("010"), QStringLiteral("REG010"), {}};
    p.campos = {col(QStringLiteral("TIPOREGISTRO")), numeroLinha(numero)};
    for (const char *coluna :
         {"BRANCO1", "ESFERA_PODER", "ORGAO_UNIDADE_GESTORA", "CPF", "DATA_INICIAL", "DATA_FINAL", "IND_TIPO_CARGO",
          "NOME", "CARGO", "IDENTIDADE", "ORGAO_EMISSOR", "DATA_EMISSAO", "ENDERECO", "BAIRRO", "CIDADE", "CEP", "UF",
          "FONE_RESIDENCIAL", "FONE_COMERCIAL", "CELULAR", "EMAIL", "BRANCO2", "FINAL"})
        p.campos.push_back(col(QString::fromLatin1(coluna)));
    return p;
}

PerfilLinha perfil020(NumeroLinhaEcontas numero)
{
    PerfilLinha p{QStringLiteral("020"), QStringLiteral("REG020"), {}};
    p.campos = {col(QStringLiteral("TIPOREGISTRO")), numeroLinha(numero)};
    for (const char *coluna :
         {"BRANCO1", "ESFERA_PODER", "ORGAO_UNIDADE_GESTORA", "CODIGO_FONTE", "DESCRICAO_FONTE", "BRANCO2", "FINAL"})
        p.campos.push_back(col(QString::fromLatin1(coluna)));
    return p;
}

// The two number choices are independent. A running SEQ_CONTABIL repeats the line's own number and
// not the caller's entry number, so it differs on every line. Source and classification are
// printed as stored, without the recoding of the newer record 100.
PerfilLinha perfil100Antigo(FechamentoLinha100Antigo fechamento, NumeroLinhaEcontas sequencial,
                            NumeroLinhaEcontas contabil)
{
    PerfilLinha p{QStringLiteral("100"), QStringLiteral("REG100"), {}};
    p.campos = {col(QStringLiteral("TIPOREGISTRO")), numeroLinha(sequencial), col(QStringLiteral("BRANCO1")),
                col(QStringLiteral("ESFERA_PODER")), col(QStringLiteral("ORGAO_UNIDADE_GESTORA")),
                contabil == NumeroLinhaEcontas::Corrido ? sequencia() : col(QStringLiteral("SEQ_CONTABIL"))};
    for (const char *coluna :
         {"DATA_LANCAMENTO", "COD_EVENTO", "COD_CONTA", "OPERACAO_CONTABIL", "COD_HISTORICO_PADRAO",
          "COMPLEMENTO_HIS_PADRAO", "VALOR", "VINCULO_CONTABIL", "ESFERA_ORCAMENTARIA", "TIPO_ADMINISTRACAO",
          "COD_FUNCAO", "COD_SUBFUNCAO", "COD_PROGRAMA", "DESC_PROGRAMA", "COD_PROJETO_ATIVIDADE",
          "NUM_PROJETO_ATIVIDADE", "DESC_PROJETO_ATIVIDADE", "COD_FONTE_RECURSO", "TIPO_ALTERACAO_ORCAMENTARIA",
          "NUM_LEI", "DATA_LEI", "NUM_DECRETO_PORTARIA", "DATA_DECRETO_PORTARIA", "NUM_DOCUMENTO",
          "TIPO_DOC_PROCESSADO", "DOC_CREDOR", "NOME_CREDOR", "MODALIDADE_EMPENHO", "MODALIDADE_LICITACAO",
          "TIPO_LICITACAO", "NUM_LICITACAO", "DATA_LICITACAO", "OBJETO_LICITADO", "TIPO_APURACAO", "TIPO_PUBLICACAO",
          "DATA_PUBLICACAO", "VALOR_ADJUDICADO", "TIPO_DOC_FISCAL", "SERIE_NOTA", "NUMERO_NOTA", "DATA_NOTA",
          "ICMS_DESTACADO", "ICMS_RETIDO", "SERIE_SELO", "NUMERO_SELO", "REFERENCIA", "COD_CFOP", "ISS_DESTACADO",
          "INSS_DESTACADO", "VALIDADE_NOTA", "BANCO", "AGENCIA", "CONTA_CORRENTE", "TIPO_TRANSACAO", "NUM_TRANSACAO",
          "CPF_ORDENADOR", "CPF_CONTADOR"})
        p.campos.push_back(col(QString::fromLatin1(coluna)));
    CampoLinha rotulo = col(QStringLiteral("BRANCO2"));
    // The label gives up the room that the inserted columns need, as the total length is fixed.
    // Going from 132 to 84 frees 48 positions, which is what COD_LICITACAO has to take for both
    // closings to end at the same place.
    switch (fechamento) {
    case FechamentoLinha100Antigo::Classe132:
        rotulo.largura = 132;
        p.campos.push_back(col(QStringLiteral("CLASS_REC_DESP")));
        break;
    case FechamentoLinha100Antigo::ClasseLicitacao:
        rotulo.largura = 84;
        p.campos.push_back(col(QStringLiteral("CLASS_REC_DESP")));
        p.campos.push_back(col(QStringLiteral("COD_LICITACAO")));
        break;
    // Nothing is inserted, so the label keeps the full width of its BRANCO2 column.
    case FechamentoLinha100Antigo::Rotulo142:
        break;
    }
    p.campos.push_back(rotulo);
    p.campos.push_back(col(QStringLiteral("FINAL")));
    return p;
}

PerfilLinha perfil999()
{
    PerfilLinha p{QStringLiteral("999"), QStringLiteral("REG999"), {}};
    p.campos = {col(QStringLiteral("TIPOREGISTRO")), num(QStringLiteral("SEQUENCIAL")), col(QStringLiteral("BRANCO")),
                col(QStringLiteral("BRANCO2")), col(QStringLiteral("FINAL"))};
    return p;
}

}

// The comparison is case-sensitive and the parsed names are in upper case, so a lower-case name
// finds nothing. The pointer leads into this table and is good only while the table exists and its
// columns stay unchanged.
const ColunaEcontas *TabelaEcontas::coluna(const QString &nomeColuna) const
{
    for (const ColunaEcontas &c : colunas)
        if (c.nome == nomeColuna)
            return &c;
    return nullptr;
}

const std::vector<TabelaEcontas> &TabelasEcontas()
{
    // The scripts are read on the first call only, and later edits to them need a restart. If
    // reading throws, nothing is kept and the next call tries again.
    static const std::vector<TabelaEcontas> tabelas = leTabelas();
    return tabelas;
}

const TabelaEcontas &TabelaEcontasDe(const QString &nome)
{
    for (const TabelaEcontas &t : TabelasEcontas())
        if (t.nome == nome)
            return t;
    throw VarneoError(QStringLiteral("Tabela %1 não descrita em schema/econtas").arg(nome));
}

// Names are kept as given, without the upper-casing done for query columns, so they must already
// be spelled as in the profiles. A name given twice keeps its last value.
RegistroEcontas::RegistroEcontas(std::initializer_list<std::pair<QString, QVariant>> valores)
{
    for (const auto &[coluna, valor] : valores)
        m_valores.insert(coluna, valor);
}

// Works out the column names again for every row; in a loop over many rows, call nomesDaConsulta
// once and pass the list to the other overload.
RegistroEcontas RegistroEcontas::daConsulta(const platform::Query &consulta)
{
    return daConsulta(consulta, nomesDaConsulta(consulta));
}

QStringList RegistroEcontas::nomesDaConsulta(const platform::Query &consulta)
{
    QStringList nomes;
    const QSqlRecord cabecalho = consulta.record();
    for (int i = 0; i < cabecalho.count(); ++i)
        nomes << cabecalho.fieldName(i).toUpper();
    return nomes;
}

// Names and values are paired by position, so the list must come from the same query. When two
// columns share a name, the later one wins.
RegistroEcontas RegistroEcontas::daConsulta(const platform::Query &consulta, const QStringList &nomes)
{
    RegistroEcontas r;
    r.m_valores.reserve(nomes.size());
    for (int i = 0; i < nomes.size(); ++i)
        r.m_valores.insert(nomes.at(i), consulta.value(i));
    return r;
}

// A NULL and a column the record does not have both give an empty text. A misspelt or unselected
// column therefore raises no error here: it prints as blanks, or as zeros in a numeric field.
QString RegistroEcontas::texto(const QString &coluna) const
{
    const QVariant v = m_valores.value(coluna);
    return v.isNull() ? QString() : v.toString();
}

namespace {

// The width of each field of a profile, looked up in its table once.
const std::vector<int> &largurasDoPerfil(const PerfilLinha &perfil)
{
    // The key is the profile's address, not its content, so a temporary profile or one changed
    // after use could be given another's widths.
    static QHash<const PerfilLinha *, std::vector<int>> larguras;
    const auto achada = larguras.constFind(&perfil);
    // A different number of fields shows that the entry is out of date, and the widths are worked
    // out again; a change that keeps the number goes unnoticed.
    if (achada != larguras.constEnd() && achada->size() == perfil.campos.size())
        return *achada;
    const TabelaEcontas &tabela = TabelaEcontasDe(perfil.tabela);
    std::vector<int> l;
    for (const CampoLinha &campo : perfil.campos) {
        int largura = campo.largura;
        // A width set in the profile wins over the table's. A field with "ate" still needs its
        // column in the table, though the width found is replaced when the line is composed.
        if (!largura && !campo.coluna.isEmpty()) {
            const ColunaEcontas *c = tabela.coluna(campo.coluna);
            if (!c)
                throw VarneoError(QStringLiteral("Coluna %1 ausente de %2").arg(campo.coluna, tabela.nome));
            largura = c->largura;
        }
        l.push_back(largura);
    }
    return *larguras.insert(&perfil, std::move(l));
}

}

QString ComporLinha(const PerfilLinha &perfil, const RegistroEcontas &registro, const ParametrosLinha &parametros)
{
    const std::vector<int> &larguras = largurasDoPerfil(perfil);
    QString linha;
    linha.reserve(LarguraLinhaEcontas);
    for (std::size_t i = 0; i < perfil.campos.size(); ++i) {
        const CampoLinha &campo = perfil.campos[i];
        int largura = larguras[i];
        // The width depends on what has been written so far: for BRANCO3 of record 000, with 300
        // characters in place, it is LarguraLinhaEcontas - 301.
        if (campo.ate > 0)
            largura = campo.ate - int(linha.size());
        const QString valor = campo.calculo ? campo.calculo(registro, parametros) : registro.texto(campo.coluna);
        // A line already past "ate" gives a negative width, for which QString::left would return
        // the whole value; clamped to zero, the field adds nothing.
        linha += preenche(valor, std::max(largura, 0), campo.preenchimento);
    }
    // Both tests share one message: if the count it shows equals the expected length, the missing
    // "*" is the cause, otherwise some width is. The start of the line is added to help find the
    // record.
    if (linha.size() != LarguraLinhaEcontas || !linha.endsWith(QLatin1Char('*')))
        throw VarneoError(QStringLiteral("Linha do registro %1 com %2 caracteres, sem \"*\" na posição %3: %4")
                              .arg(perfil.registro)
                              .arg(linha.size())
                              .arg(LarguraLinhaEcontas)
                              .arg(linha.left(13)));
    return linha;
}

QString ClassificacaoLinha100(const QString &classificacao, VarianteLinha100 variante)
{
    // Padding to ten characters makes the character accesses below valid even for an empty
    // classification, which comes back as ten blanks.
    const QString c = preenche(classificacao, 10, PreenchimentoCampo::Texto);
    static const QString orcamentarias = QStringLiteral("123479");
    // A set of leading digits, not a number: codes that begin with anything other than 1, 2, 3, 4,
    // 7 or 9 are returned without recoding.
    if (!orcamentarias.contains(c.at(0)))
        return c;
    if (variante == VarianteLinha100::Mensal) {
        // Codes in 91 skip the zeroing of the last two places that the other monthly codes get:
        // "1112013456" becomes "1112013400".
        if (c.startsWith(QLatin1String("91")))
            return AlinhaTexto(10, QStringLiteral("0"), SoNumeros(c), QStringLiteral("F"));
        return c.left(8) + QStringLiteral("00");
    }
    // For a rewritten line, a 99 not followed by a third 9 loses its first digit: "9911120134"
    // becomes "9111201300". "9999000012" keeps its start and becomes "9999000000".
    if (c.startsWith(QLatin1String("99")) && c.at(2) != QLatin1Char('9'))
        return c.mid(1, 8) + QStringLiteral("00");
    return c.left(8) + QStringLiteral("00");
}

QString FonteLinha100(const QString &fonte, int exercicio)
{
    const QString f = preenche(fonte, 10, PreenchimentoCampo::Texto);
    // Outside 2018 the stored source stands, cut to eight characters and closed with two blanks.
    if (exercicio != 2018)
        return f.left(8) + QStringLiteral("  ");
    if (f.left(4) == QLatin1String("0000"))
        return QStringLiteral("00000000  ");
    // In 2018 the year replaces characters 5 to 8: "01000000" becomes "01002018" and two blanks.
    // The 0000 group is handled before this, so it carries no year.
    return f.left(4) + QString::number(exercicio) + QStringLiteral("  ");
}

const PerfilLinha &PerfilLinha000()
{
    // Static so that the profile is built once and keeps one address, which the width cache relies
    // on; the accessors below do the same.
    static const PerfilLinha p = perfil000();
    return p;
}

const PerfilLinha &PerfilLinha080()
{
    static const PerfilLinha p = perfil080();
    return p;
}

const PerfilLinha &PerfilLinha090()
{
    static const PerfilLinha p = perfil090();
    return p;
}

const PerfilLinha &PerfilLinha100(VarianteLinha100 variante)
{
    // Each variant needs an object of its own, because its lambdas hold the variant and its widths
    // are cached by address.
    static const PerfilLinha mensal = perfil100(VarianteLinha100::Mensal);
    static const PerfilLinha regravacao = perfil100(VarianteLinha100::Regravacao);
    return variante == VarianteLinha100::Mensal ? mensal : regravacao;
}

const PerfilLinha &PerfilLinha999()
{
    static const PerfilLinha p = perfil999();
    return p;
}

const PerfilLinha &PerfilLinha000Antigo()
{
    static const PerfilLinha p = perfil000Antigo();
    return p;
}

const PerfilLinha &PerfilLinha010(NumeroLinhaEcontas numero)
{
    static const PerfilLinha corrido = perfil010(NumeroLinhaEcontas::Corrido);
    static const PerfilLinha armazenado = perfil010(NumeroLinhaEcontas::Armazenado);
    return numero == NumeroLinhaEcontas::Corrido ? corrido : armazenado;
}

const PerfilLinha &PerfilLinha020(NumeroLinhaEcontas numero)
{
    static const PerfilLinha corrido = perfil020(NumeroLinhaEcontas::Corrido);
    static const PerfilLinha armazenado = perfil020(NumeroLinhaEcontas::Armazenado);
    return numero == NumeroLinhaEcontas::Corrido ? corrido : armazenado;
}

const PerfilLinha &PerfilLinha100Antigo(FechamentoLinha100Antigo fechamento, NumeroLinhaEcontas sequencial,
                                        NumeroLinhaEcontas contabil)
{
    // Profiles are built when a combination is first asked for. A std::map does not move its
    // elements on insertion, so references handed out earlier and addresses in the width cache
    // stay valid; a vector would break both.
    static std::map<std::tuple<int, int, int>, PerfilLinha> perfis;
    const auto chave = std::make_tuple(int(fechamento), int(sequencial), int(contabil));
    auto achado = perfis.find(chave);
    if (achado == perfis.end())
        achado = perfis.emplace(chave, perfil100Antigo(fechamento, sequencial, contabil)).first;
    return achado->second;
}

QString MontaLinha000(const RegistroEcontas &registro)
{
    // Empty parameters are enough, since no field of this profile is calculated; the line number
    // must already be in the record's SEQUENCIAL.
    return ComporLinha(PerfilLinha000(), registro, {});
}

QString MontaLinha080(const RegistroEcontas &registro, int sequencia)
{
    return ComporLinha(PerfilLinha080(), registro, {sequencia, 0, 0});
}

QString MontaLinha090(const RegistroEcontas &registro, int sequencia)
{
    // Only the line number is passed: the entry number is read from the record's SEQ_CONTABIL, and
    // nothing in the profile depends on the exercise.
    return ComporLinha(PerfilLinha090(), registro, {sequencia, 0, 0});
}

QString MontaLinha100(const RegistroEcontas &registro, int sequencia, int numeroLancamento,
                      VarianteLinha100 variante, int exercicio)
{
    // The exercise must be the real year of the return, as it decides both the form of the source
    // and whether the unit opens the closing text.
    return ComporLinha(PerfilLinha100(variante), registro, {sequencia, numeroLancamento, exercicio});
}

QString MontaLinha999(const RegistroEcontas &registro)
{
    // As with record 000, the number is the stored one, so the caller has to set SEQUENCIAL to
    // this line's place before composing it.
    return ComporLinha(PerfilLinha999(), registro, {});
}
