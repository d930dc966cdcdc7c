/*
 * Runs the list, search, edit and delete cycle of a registry screen from a description, reaching
 * the window only through callbacks such as foca. CadastroLogica hangs its rules on the hooks of
 * the row set m_dados, so edit, post and remove lead back into the checks, the key numbering and
 * the logging. A check accepts by returning; those built here refuse through Recusa, which ends in
 * silentAbort. The old key values that the uniqueness checks need are taken when an edit starts.
 * The SQL builders put ORDER BY last, which sorting by column title relies on.
 */
#include "CadastroBase.h"
#include "uDMDados.h"

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Prompt.h"

#include "platform/Text.h"

#include <algorithm>

namespace registries {

using platform::prompt;
using platform::PromptIcon;

namespace {

const QString Confirmacao = QString::fromUtf8("Confirmação");

// Built on first use, so an adapter set while other statics are being initialised finds it
// constructed.
AdaptadorDireitos &adaptador()
{
    static AdaptadorDireitos a;
    return a;
}

// Upper case letter by letter, as the code page does (no letter grows).
QString maiusculas(const QString &texto)
{
    QString r = texto;
    for (QChar &c : r) {
        const QString u = QString(c).toUpper();
        // The upper case of ß is SS, two characters, so ß stays as it is and the text keeps its
        // length.
        if (u.size() == 1)
            c = u.at(0);
    }
    return r;
}

// Null, invalid and blank-only values count as empty; a zero does not, since its text is 0.
bool vazio(const QVariant &v)
{
    return v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty();
}

}

const QString MensagemSemPermissao = QString::fromUtf8("Você não tem permissão para executar esta operação.");

const std::vector<BotaoCadastro> &BotoesCadastro()
{
    static const std::vector<BotaoCadastro> botoes{
        {QStringLiteral("btnincluir"), QStringLiteral("&Incluir"), QStringLiteral("Incluir nova entidade - Alt + I")},
        {QStringLiteral("btnalterar"), QStringLiteral("&Alterar"), QStringLiteral("Alterar entidade - Alt + A")},
        {QStringLiteral("btnexcluir"), QStringLiteral("&Excluir"), QStringLiteral("Excluir entidade - Alt + E")},
        {QStringLiteral("btnsalvar"), QStringLiteral("&Salvar"),
         QString::fromUtf8("Salvar Alterações na Entidade - Alt + S")},
        {QStringLiteral("btncancelar"), QStringLiteral("&Cancelar"), QString::fromUtf8("Cancelar Alteração - Alt + C")},
        {QStringLiteral("btnimprimir"), QStringLiteral("Im&primir"), QStringLiteral("Imprimir - Alt + P")},
    };
    return botoes;
}

// A name that is not in the list comes back as its own caption.
QString LegendaBotaoCadastro(const QString &nome)
{
    for (const BotaoCadastro &b : BotoesCadastro())
        if (b.nome == nome)
            return b.legenda;
    return nome;
}

std::map<QString, int> TamanhosDasColunas(platform::Database &db, const QString &tabela)
{
    // Field types 14 (CHAR) and 37 (VARCHAR); the size in characters.
    platform::Query q = db.query(QStringLiteral(
        "SELECT TRIM(RF.RDB$FIELD_NAME) AS COLUNA, F.RDB$CHARACTER_LENGTH AS TAMANHO "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = :TABELA AND F.RDB$FIELD_TYPE IN (14, 37)"));
    // Firebird stores unquoted names in upper case, so the table name is raised to match. Columns
    // of other types get no entry in the map.
    q.bind(QStringLiteral("TABELA"), tabela.toUpper()).exec();
    std::map<QString, int> tamanhos;
    while (q.next())
        tamanhos[q.text(QStringLiteral("COLUNA")).trimmed()] = int(q.integer(QStringLiteral("TAMANHO")));
    return tamanhos;
}

namespace {

// Per shown position of a Qt input mask: true where the user types.
std::vector<bool> posicoesDeEntrada(const QString &mascara, QChar *branco)
{
    // The character after the last semicolon is the blank: 00/00;_ has the body 00/00 and the
    // blank _. Without one the blank is a space.
    const int ponto = mascara.lastIndexOf(u';');
    const QString corpo = ponto >= 0 ? mascara.left(ponto) : mascara;
    if (branco)
        *branco = ponto >= 0 && ponto + 1 < mascara.size() ? mascara.at(ponto + 1) : QChar(u' ');
    static const QString entradas = QStringLiteral("AaNnXx90Dd#HhBb");
    static const QString modificadores = QStringLiteral("<>!");
    std::vector<bool> r;
    for (int i = 0; i < corpo.size(); ++i) {
        const QChar c = corpo.at(i);
        // An escaped character is a literal even if it is a mask letter, and skipping it here
        // keeps it from being read again. The modifiers take up no shown position and so get no
        // entry; one would shift all positions after it.
        if (c == u'\\') {
            ++i;
            r.push_back(false);
        } else if (!modificadores.contains(c)) {
            r.push_back(entradas.contains(c));
        }
    }
    return r;
}

}

// Counts the places to type in, so 000.000.000-00 gives 11.
int PosicoesDaMascara(const QString &mascara)
{
    const std::vector<bool> p = posicoesDeEntrada(mascara, nullptr);
    return int(std::count(p.begin(), p.end(), true));
}

// Mask and shown text are walked position by position, so the text must come from a field with
// this same mask. With 00/00;_ the text 12/3_ gives 123: the slash is a literal and the underscore
// a blank.
QString TextoSemLiterais(const QString &mascara, const QString &exibido)
{
    QChar branco;
    const std::vector<bool> p = posicoesDeEntrada(mascara, &branco);
    QString r;
    for (int i = 0; i < exibido.size() && i < int(p.size()); ++i)
        if (p[size_t(i)] && exibido.at(i) != branco)
            r += exibido.at(i);
    return r.trimmed();
}

// The order matters: OperadorDoMetodo, OperadorSemDesigualdades and ValorDoMetodo take the index
// into this list, so moving an entry means changing all three.
const QStringList &ItensMetodo()
{
    static const QStringList itens{QStringLiteral("Contenha"),   QStringLiteral("Igual a"),
                                   QStringLiteral("Menor Que"),  QStringLiteral("Menor Igual"),
                                   QStringLiteral("Maior Que"),  QStringLiteral("Maior Igual"),
                                   QStringLiteral("Inicia Com"), QStringLiteral("Termina Com"),
                                   QStringLiteral("Difernete de")};
    return itens;
}

// Items 0, 6 and 7 share LIKE and differ only in where ValorDoMetodo puts the percent signs. An
// unknown item acts as item 0 in both functions.
QString OperadorDoMetodo(int item)
{
    switch (item) {
    case 1: return QStringLiteral("=");
    case 2: return QStringLiteral("<");
    case 3: return QStringLiteral("<=");
    case 4: return QStringLiteral(">");
    case 5: return QStringLiteral(">=");
    case 6:
    case 7: return QStringLiteral("LIKE");
    case 8: return QStringLiteral("<>");
    default: return QStringLiteral("LIKE");
    }
}

// Menor Igual and Maior Igual compare for equality here. Items 2, 4 and 8 give an empty operator,
// which pesquisa answers with an exception once a text has been typed.
QString OperadorSemDesigualdades(int item)
{
    switch (item) {
    case 1: case 3: case 5: return QStringLiteral("=");
    case 2: case 4: case 8: return {};
    default: return QStringLiteral("LIKE");
    }
}

QString SoDigitos(const QString &texto)
{
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

// 1.234,56 is converted as 1234,56, whereas 1234.56 has no comma and keeps its dot.
Currency ValorDigitado(const QString &texto)
{
    QString t = texto.trimmed();
    // With a decimal comma the dots only group the thousands.
    if (t.contains(u','))
        t.remove(u'.');
    return Currency::fromString(t);
}

ConsultaCadastro NovaConsulta(const QString &coluna, const QString &nome, const QString &sql, const QString &seletor,
                              int digitos, bool semEscolhaZera, bool codigoNumerico)
{
    ConsultaCadastro c;
    c.coluna = coluna;
    c.nome = nome;
    c.sql = sql;
    c.seletor = seletor;
    c.digitos = digitos;
    c.semEscolhaZera = semEscolhaZera;
    c.codigoNumerico = codigoNumerico;
    return c;
}

// For SILVA, item 6 gives SILVA%, item 7 gives %SILVA and item 0 gives %SILVA%.
QString ValorDoMetodo(int item, const QString &valor)
{
    switch (item) {
    case 6: return valor + QLatin1Char('%');
    case 7: return QLatin1Char('%') + valor;
    case 1: case 2: case 3: case 4: case 5: case 8: return valor;
    default: return QLatin1Char('%') + valor + QLatin1Char('%');
    }
}

void DefineAdaptadorDireitos(AdaptadorDireitos a)
{
    adaptador() = std::move(a);
}

const AdaptadorDireitos &Direitos()
{
    return adaptador();
}

bool TemDireitoBotao(const QString &janela, const QString &botao)
{
    return !adaptador().temDireito || adaptador().temDireito(janela, botao);
}

// An adapter with its own exigeDireito decides alone. Otherwise a denial shows the message and
// aborts, so callers put this before their first change.
void ExigeDireitoBotao(const QString &janela, const QString &botao)
{
    if (adaptador().exigeDireito) {
        adaptador().exigeDireito(janela, botao);
        return;
    }
    if (!TemDireitoBotao(janela, botao)) {
        prompt().message(QString(), MensagemSemPermissao, PromptIcon::Warning);
        platform::silentAbort();
    }
}

// The focus moves before the abort because the callers count on silentAbort not returning.
void Recusa(ContextoCadastro &ctx, const QString &campo, const QString &mensagem)
{
    prompt().message(QString(), mensagem, PromptIcon::None);
    if (ctx.foca && !campo.isEmpty())
        ctx.foca(campo);
    platform::silentAbort();
}

// The returned check holds copies of its arguments, so it can be kept in a description, and reads
// the field only when it runs.
Checagem ExigePreenchido(const QString &campo, const QString &mensagem, const QString &foco)
{
    return [=](ContextoCadastro &ctx) {
        if (vazio(ctx.dados.fieldValue(campo)))
            Recusa(ctx, foco.isEmpty() ? campo : foco, mensagem);
    };
}

// The query gets the code as PARAM1 and yields the code of a record that already has it. On an
// edit a hit equal to CodigoAnterior is the record itself: 5 saved again as 5 passes, while 5
// changed to an existing 7 is refused. An empty code passes, as it may be numbered later in
// antesDeGravar.
Checagem CodigoUnico(const QString &campo, const QString &sql, const QString &mensagem, bool soInsercao,
                     bool positivoApenas)
{
    return [=](ContextoCadastro &ctx) {
        const bool inserindo = ctx.dados.state() == platform::RowSet::State::Insert;
        if (soInsercao && !inserindo)
            return;
        const QVariant valor = ctx.dados.fieldValue(campo);
        if (vazio(valor))
            return;
        const QVariant achado = ctx.db.scalar(sql, {{QStringLiteral("PARAM1"), valor}});
        if (!achado.isValid() || achado.isNull())
            return;
        // A found text that is no number converts to 0 and so counts as no hit here.
        if (positivoApenas && achado.toLongLong() <= 0)
            return;
        if (!inserindo && achado.toString().trimmed() == ctx.CodigoAnterior.toString().trimmed())
            return;
        Recusa(ctx, campo, mensagem);
    };
}

// An empty field stays empty. Otherwise this check rewrites the field, so its place in the list
// matters: the checks after it read the new value.
Checagem CompletaZeros(const QString &campo, int n)
{
    return [=](ContextoCadastro &ctx) {
        const QString valor = ctx.dados.fieldValue(campo).toString().trimmed();
        if (!valor.isEmpty())
            ctx.dados.setFieldValue(campo, ZerosAEsquerda(valor, n));
    };
}

Checagem ExisteNaConsulta(const QString &campo, const QString &sql, const QString &mensagem, bool numerico)
{
    return [=](ContextoCadastro &ctx) {
        const QVariant v = ctx.dados.fieldValue(campo);
        QVariant parametro = v.isNull() ? QVariant(QString()) : QVariant(v.toString().trimmed());
        if (numerico) {
            bool ok = false;
            const qint64 n = v.toString().trimmed().toLongLong(&ok);
            // Text that is no number, an empty field included, is looked up as 0, and is refused
            // unless the query yields a name for 0.
            parametro = ok ? n : 0;
        }
        const QVariant nome = ctx.db.scalar(sql, {{QStringLiteral("PARAM1"), parametro}});
        if (vazio(nome))
            Recusa(ctx, campo, mensagem);
    };
}

// Binds the fields in their order as PARAM1, PARAM2 and so on. An edit that changed none of them
// skips the query, which would only find the record itself. Each field must also stand in
// chaveComposta, from which ValoresAnteriores is filled; one missing there compares as empty and
// looks changed.
Checagem RegistroUnico(const QStringList &campos, const QString &sql, const QString &mensagem, const QString &foco)
{
    return [=](ContextoCadastro &ctx) {
        platform::Params parametros;
        bool iguais = ctx.dados.state() == platform::RowSet::State::Edit;
        for (int i = 0; i < campos.size(); ++i) {
            const QVariant v = ctx.dados.fieldValue(campos[i]);
            parametros.emplace_back(QStringLiteral("PARAM%1").arg(i + 1), v);
            if (v.toString().trimmed() != ctx.ValoresAnteriores.value(campos[i]).toString().trimmed())
                iguais = false;
        }
        if (iguais || !ctx.db.exists(sql, parametros))
            return;
        Recusa(ctx, foco, mensagem);
    };
}

QString MontaSqlListagem(const QString &sqlBase, const QString &ordem)
{
    return sqlBase + QStringLiteral(" ORDER BY ") + ordem;
}

QString MontaSqlPesquisa(const QString &sqlBase, const QString &coluna, const QString &operador, const QString &ordem,
                         bool dobrar)
{
    const QString lado = dobrar ? QStringLiteral("UDF_COLLATEBR(UDF_ANSIUPPER(%1))").arg(coluna) : coluna;
    // The test wants a blank on both sides of WHERE, so sqlBase has to write it that way, and must
    // not bring an ORDER BY of its own. A base with WHERE ATIVO = 1 goes on with AND, one without
    // starts the WHERE here.
    const bool temWhere = sqlBase.contains(QStringLiteral(" WHERE "), Qt::CaseInsensitive);
    return sqlBase + (temWhere ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) + lado + QLatin1Char(' ') +
           operador + QStringLiteral(" :VALOR ORDER BY ") + ordem;
}

CadastroLogica::CadastroLogica(platform::Database &db, const DescricaoCadastro &descricao)
    : m_db(db), m_descricao(descricao), m_dados(db, descricao.tabela)
{
    for (const auto &[campo, rotulo] : descricao.obrigatorios)
        m_dados.setRequired(campo, rotulo);
    // A check that refuses aborts here, before the old values are replaced and the log is
    // prepared.
    m_dados.beforeEdit = [this] {
        ContextoCadastro ctx = contexto();
        for (const Checagem &c : m_descricao.antesDeAlterar)
            c(ctx);
        // Taken while the row still holds its stored values; CodigoUnico and RegistroUnico use
        // them to tell the record from others.
        CodigoAnterior = m_dados.fieldValue(m_descricao.chave);
        ValoresAnteriores.clear();
        for (const QString &c : m_descricao.chaveComposta)
            ValoresAnteriores.insert(c, m_dados.fieldValue(c));
        LogPreparaAlteracao(m_descricao.log, m_db, m_dados);
    };
    m_dados.beforePost = [this] { antesDeGravar(); };
    m_dados.afterPost = [this] { depoisDeGravar(); };
    // The generator and the log row belong here and not in afterPost, because this hook runs
    // within the transaction of the write.
    m_dados.afterWrite = [this] {
        ajustaGerador();
        LogRegistraGravacao(m_descricao.log, m_db, m_dados);
    };
    m_dados.beforeDelete = [this] { antesDeExcluir(); };
    // foca is looked up at each call, so the window may set it after construction.
    m_dados.focusField = [this](const QString &c) {
        if (foca)
            foca(c);
    };
}

ContextoCadastro CadastroLogica::contexto()
{
    return ContextoCadastro{m_db, m_dados, m_descricao, CodigoAnterior, foca, nomeEntidade, ValoresAnteriores};
}

// With buscaSemDobrar the item no longer picks the operator, only the place of the percent signs
// in ValorDoMetodo.
QString CadastroLogica::operadorDo(int item) const
{
    if (m_descricao.buscaSemDobrar)
        return QStringLiteral("LIKE");
    return m_descricao.operadorDoMetodo ? m_descricao.operadorDoMetodo(item) : OperadorDoMetodo(item);
}

void CadastroLogica::listagemInicial()
{
    itemMetodo = 0;
    OperadorPesquisa = QStringLiteral("LIKE");
    // A description without campoInicial needs at least one entry in camposBusca, as at(0) throws
    // on an empty list.
    CampoPesquisa = !m_descricao.campoInicial.isEmpty() ? m_descricao.campoInicial
                                                        : m_descricao.camposBusca.at(0).coluna;
    OrdemPesquisa = CampoPesquisa;
    colunaMarcada.clear();
    marcaDescendente = false;
    m_dados.close();
    if (!sqlListagemInicial.isEmpty())
        defineSql(sqlListagemInicial, parametrosListagemInicial);
    else
        defineSql(MontaSqlListagem(sqlBase(), OrdemPesquisa));
    m_dados.open();
}

QString CadastroLogica::sqlBase() const
{
    if (!emSeletor || m_descricao.condicaoSeletor.isEmpty())
        return m_descricao.sqlBase;
    const bool temWhere = m_descricao.sqlBase.contains(QStringLiteral(" WHERE "), Qt::CaseInsensitive);
    // The brackets keep an OR inside condicaoSeletor from escaping the AND. The blank after WHERE
    // lets MontaSqlPesquisa recognise it and continue with AND.
    return m_descricao.sqlBase + (temWhere ? QStringLiteral(" AND (") : QStringLiteral(" WHERE (")) +
           m_descricao.condicaoSeletor + QLatin1Char(')');
}

// The parameters are kept beside the statement because ordenaPorTitulo rebuilds it and has to bind
// the same values again.
void CadastroLogica::defineSql(const QString &sql, const QVariantMap &parametros)
{
    m_parametros = parametros;
    m_dados.setCommandText(sql, parametros);
}

// Without campoDoItem, an item out of range leaves the search column as it was.
void CadastroLogica::escolheCampo(int item)
{
    if (m_descricao.campoDoItem)
        CampoPesquisa = m_descricao.campoDoItem(item);
    else if (item >= 0 && item < int(m_descricao.camposBusca.size()))
        CampoPesquisa = m_descricao.camposBusca[size_t(item)].coluna;
    if (m_descricao.ordemSegueCampo)
        OrdemPesquisa = CampoPesquisa;
}

// A negative item, as a combo box gives when nothing is chosen, counts as 0.
void CadastroLogica::escolheMetodo(int item)
{
    itemMetodo = item < 0 ? 0 : item;
    OperadorPesquisa = operadorDo(itemMetodo);
}

bool CadastroLogica::pesquisa(const QString &texto)
{
    // A refused search leaves the listing as it was.
    if (!texto.isEmpty() && OperadorPesquisa.isEmpty())
        throw VarneoError(QStringLiteral("Método de pesquisa sem comparação"));
    m_dados.close();
    if (texto.isEmpty()) {
        defineSql(MontaSqlListagem(sqlBase(), OrdemPesquisa));
    } else {
        const QString dobrado = RemoveAcentos(texto);
        const QString digitado = m_descricao.textoDaBusca ? m_descricao.textoDaBusca(CampoPesquisa, dobrado) : dobrado;
        // The value is put in upper case exactly when MontaSqlPesquisa folds the column, so both
        // must follow buscaSemDobrar. The percent signs go on last and textoDaBusca never sees
        // them: silva with item 6 ends as SILVA%.
        ValorPesquisa = ValorDoMetodo(itemMetodo, m_descricao.buscaSemDobrar ? digitado : maiusculas(digitado));
        defineSql(MontaSqlPesquisa(sqlBase(), CampoPesquisa, OperadorPesquisa, OrdemPesquisa,
                                   !m_descricao.buscaSemDobrar),
                  {{QStringLiteral("VALOR"), ValorPesquisa}});
    }
    m_dados.open();
    return !m_dados.isEmpty();
}

// A first click on NOME orders by NOME, the next by NOME DESC, and another column starts ascending
// again. Only the order of the current statement is replaced, so the search in force stays.
// Nothing happens during an edit, as the row set is closed and opened again.
void CadastroLogica::ordenaPorTitulo(const QString &coluna)
{
    if (m_dados.editing())
        return;
    if (m_descricao.ordenaLocal) {
        m_dados.sortLocal(coluna, true);
        return;
    }
    if (colunaMarcada.compare(coluna, Qt::CaseInsensitive) == 0) {
        marcaDescendente = !marcaDescendente;
    } else {
        colunaMarcada = coluna;
        marcaDescendente = false;
    }
    CampoPesquisa = coluna;
    OrdemPesquisa = coluna + (marcaDescendente ? QStringLiteral(" DESC") : QString());
    QString sql = m_dados.commandText();
    // The last ORDER BY is the outer one in the statements built here; an earlier one in a
    // subselect is kept.
    const int corte = sql.lastIndexOf(QStringLiteral("ORDER BY"), -1, Qt::CaseInsensitive);
    if (corte >= 0)
        sql = sql.left(corte).trimmed();
    const QVariantMap params = m_parametros;
    m_dados.close();
    defineSql(sql + QStringLiteral(" ORDER BY ") + OrdemPesquisa, params);
    m_dados.open();
}

void CadastroLogica::incluir()
{
    ExigeDireitoBotao(m_descricao.classe, QStringLiteral("btnincluir"));
    if (m_descricao.regraChave == RegraChave::UltimoDaListagemMaisUm) {
        // Sorting brings the highest listed key to the last row: keys 3, 9 and 5 give 10, and an
        // empty listing gives 1. The other key rules wait until antesDeGravar.
        m_dados.sortLocal(m_descricao.chave, true);
        const qint64 ultimo =
            m_dados.isEmpty() ? 0 : m_dados.valueAt(m_dados.recordCount() - 1, m_descricao.chave).toLongLong();
        m_dados.append();
        m_dados.setFieldValue(m_descricao.chave, ultimo + 1);
    } else {
        m_dados.append();
    }
    // Applied last, so a value given here for the key field would replace the number set above.
    for (const auto &[campo, valor] : m_descricao.valoresNovos)
        m_dados.setFieldValue(campo, valor);
}

void CadastroLogica::alterar()
{
    ExigeDireitoBotao(m_descricao.classe, QStringLiteral("btnalterar"));
    m_dados.edit();
}

void CadastroLogica::excluir()
{
    ExigeDireitoBotao(m_descricao.classe, QStringLiteral("btnexcluir"));
    if (m_descricao.excluirNunca) {
        prompt().message(QString(),
                         m_descricao.mensagemExcluirNunca.isEmpty()
                             ? QString::fromUtf8("Existe dependêcia para este registro. Exclusão Negada!")
                             : m_descricao.mensagemExcluirNunca,
                         PromptIcon::None);
        return;
    }
    if (m_dados.isEmpty())
        return;
    {
        // These checks come before the question, so nobody confirms a deletion they refuse. The
        // dependencias are tested later, in the hook that remove calls.
        ContextoCadastro ctx = contexto();
        for (const Checagem &c : m_descricao.antesDeExcluir)
            c(ctx);
    }
    if (!prompt().question(Confirmacao, m_descricao.perguntaExcluir, false))
        return;
    // With neither dependants nor a log, remove is the only step and needs no transaction around
    // it.
    if (!m_descricao.excluiJunto && !m_descricao.log.ativo()) {
        m_dados.remove();
        return;
    }
    // The dependants, the log row and the record go together or not at all.
    platform::inTransaction(m_db, [this] {
        ContextoCadastro ctx = contexto();
        // Runs before remove, whose hook tests the dependencias, so rows deleted here no longer
        // count against the record.
        if (m_descricao.excluiJunto)
            m_descricao.excluiJunto(ctx);
        // Logged while m_dados still stands on the row about to go.
        LogRegistraExclusao(m_descricao.log, m_db, m_dados);
        m_dados.remove();
    });
}

void CadastroLogica::salvar()
{
    ExigeDireitoBotao(m_descricao.classe, QStringLiteral("btnsalvar"));
    // These checks run before post, and so before the question that antesDeGravar asks.
    if (m_dados.editing() && !m_descricao.antesDeSalvar.empty()) {
        ContextoCadastro ctx = contexto();
        for (const Checagem &c : m_descricao.antesDeSalvar)
            c(ctx);
    }
    m_dados.post();
}

bool CadastroLogica::cancelar(bool pergunta)
{
    ExigeDireitoBotao(m_descricao.classe, QStringLiteral("btncancelar"));
    if (pergunta && !prompt().question(Confirmacao, QStringLiteral("Deseja cancelar operação?"), false)) {
        // Answering no keeps the edit open and puts the focus on the field where that kind of edit
        // starts.
        if (foca) {
            const QString primeiro = m_dados.state() == platform::RowSet::State::Insert ? m_descricao.focoInsercao
                                                                                         : m_descricao.focoEdicao;
            foca(primeiro);
        }
        return false;
    }
    m_dados.cancel();
    LogCancela(m_descricao.log);
    return true;
}

// An empty listing gives an invalid QVariant, not a key of 0.
QVariant CadastroLogica::chaveAtual() const
{
    return m_dados.isEmpty() ? QVariant() : m_dados.fieldValue(m_descricao.chave);
}

void CadastroLogica::antesDeGravar()
{
    // Cleared as soon as it is read, so it covers one save only, even if a check then refuses that
    // save.
    const bool semPergunta = SalvarSemPerguntar;
    SalvarSemPerguntar = false;
    if (m_descricao.perguntaSalvar && !semPergunta &&
        !prompt().question(Confirmacao, QStringLiteral("Salvar Registro Corrente?"), true)) {
        // Answering no drops the whole edit, and the abort then keeps post from writing.
        m_dados.cancel();
        platform::silentAbort();
    }
    ContextoCadastro ctx = contexto();
    for (const Checagem &c : m_descricao.checagens)
        c(ctx);
    const bool inserindo = m_dados.state() == platform::RowSet::State::Insert;
    // Numbered after the checks, so a refused save does not call the procedure for a number. A key
    // that is already filled in is kept.
    if (inserindo && vazio(m_dados.fieldValue(m_descricao.chave))) {
        if (m_descricao.regraChave == RegraChave::Procedimento) {
            const QVariant id = m_db.scalar(QStringLiteral("SELECT ID FROM %1").arg(m_descricao.procedimentoChave));
            m_dados.setFieldValue(m_descricao.chave, id);
        } else if (m_descricao.regraChave == RegraChave::MaiorMaisUm) {
            // A highest key of 41 gives 42; in an empty table there is no value, which converts to
            // 0, so the first key is 1.
            const QVariant maior = m_db.scalar(QStringLiteral("SELECT FIRST(1) %1 FROM %2 ORDER BY %1 DESC")
                                                   .arg(m_descricao.chave, m_descricao.tabela));
            m_dados.setFieldValue(m_descricao.chave, maior.toLongLong() + 1);
        }
    }
    // Run last so that a derived field can build on the key just assigned.
    for (const Checagem &c : m_descricao.derivados)
        c(ctx);
}

void CadastroLogica::ajustaGerador()
{
    // In the transaction of the row's write: the row and the generator go
    // together or not at all.
    if (m_descricao.geradorAjuste.isEmpty())
        return;
    // Read after the write, so the new row counts. With 57 as the highest key the generator is set
    // to 57 and its next step of one gives 58.
    const QVariant maior = m_db.scalar(
        QStringLiteral("SELECT FIRST(1) %1 FROM %2 ORDER BY %1 DESC").arg(m_descricao.chave, m_descricao.tabela));
    m_db.exec(QStringLiteral("SET GENERATOR %1 TO %2").arg(m_descricao.geradorAjuste).arg(maior.toLongLong()));
}

void CadastroLogica::depoisDeGravar()
{
    if (m_descricao.releAposSalvar) {
        // The joined columns of the saved row come from the database.
        const QVariant chave = m_dados.fieldValue(m_descricao.chave);
        // The key had to be read before this close. If the saved row is not in the reopened
        // listing, for example because it no longer matches the search, the current row stays
        // where open left it.
        m_dados.close();
        m_dados.open();
        const int linha = m_dados.locate(m_descricao.chave, chave);
        if (linha >= 0)
            m_dados.setCurrentRow(linha);
    }
    // Called last, so the callback finds the listing already read again.
    if (aposGravar)
        aposGravar();
}

// The first dependency found stops the deletion, so their order decides which message is shown.
void CadastroLogica::antesDeExcluir()
{
    for (const Dependencia &d : m_descricao.dependencias) {
        platform::Params parametros;
        if (d.colunas.isEmpty())
            parametros.emplace_back(QStringLiteral("PARAM1"), m_dados.fieldValue(m_descricao.chave));
        // The columns are bound in their order: two of them become PARAM1 and PARAM2. With none
        // listed, the record's key alone is PARAM1.
        for (int i = 0; i < d.colunas.size(); ++i)
            parametros.emplace_back(QStringLiteral("PARAM%1").arg(i + 1), m_dados.fieldValue(d.colunas[i]));
        if (m_db.exists(d.sql, parametros)) {
            prompt().message(QString(), d.mensagem, PromptIcon::None);
            if (foca && !d.foco.isEmpty())
                foca(d.foco);
            platform::silentAbort();
        }
    }
}

}
