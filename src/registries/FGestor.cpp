// Managers of the managing units.
#include "ListagemCadastro.h"
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Database.h"
#include "platform/Prompt.h"

#include <QDate>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

namespace registries {

namespace {

// Codes are text because the leading zero is part of them: "03" would become 3 as a number. The
// numbering has gaps, so a code can't be worked out from its position.
const std::vector<std::pair<const char *, const char *>> &cargos()
{
    static const std::vector<std::pair<const char *, const char *>> c{
        {"00", "PREFEITO"},
        {"01", "VICE-PREFEITO"},
        {"02", "PRESEIDENTE DA CÂMARA"},
        {"03", "SECRETÁRIO"},
        {"04", "COORDENADOR OU GERENTE DE FUNDO"},
        {"05", "SUPERINTENDENTE DE ÓRGÃO"},
        {"06", "PRESIDENTE DE ÓRGÃO"},
        {"10", "PROCURADOR MUNICIPAL"},
        {"11", "DIRETOR GERAL DO ÓRGÃO"},
        {"20", "SUBSECRETÁRIO"},
        {"30", "COORDENADOR"},
        {"31", "DIRETOR"},
        {"32", "DIRETOR DE DEPARTAMENTO"},
        {"33", "DIRETOR DE DIVISÃO"},
        {"40", "GERENTE DE CÉLULA"},
        {"41", "DIRETOR DE NÚCLEO"},
        {"42", "DIRETOR DE CENTRO"},
        {"50", "DIRETOR DE FUNÇÃO"},
        {"51", "DIRETOR DE PROGRAMA"},
        {"53", "GERENTE DE PROJETO"},
        {"54", "COORDENADOR DE ATIVIDADE"},
        {"55", "DIRETOR DE SUBFUNÇÃO"},
        {"56", "AGENTE PÚBLICO (A PARTIR DE 2006)"},
        {"57", "PENSIONISTA (APARTIR DE 2006)"},
        {"58", "VEREADOR (APARTIR DE 2006)"},
        {"90", "OUTROS CARGOS"},
    };
    return c;
}

// Separators of the form 999.999.999-99 removed.
QString semSeparadores(const QString &cpf)
{
    // Up to 11 characters the text is taken as already without separators and returned untouched,
    // empty text included.
    if (cpf.size() <= 11)
        return cpf;
    // Picks by position, skipping indexes 3, 7 and 11: "123.456.789-09" becomes "12345678909". The
    // skipped characters aren't looked at.
    return cpf.mid(0, 3) + cpf.mid(4, 3) + cpf.mid(8, 3) + cpf.mid(12, 2);
}

}

// Display only: "12345678909" becomes "123.456.789-09". A text of another length comes back
// trimmed but without separators, so an incomplete value stays visible as it is.
QString FormataCpf(const QVariant &cpf)
{
    if (cpf.isNull())
        return {};
    const QString c = cpf.toString().trimmed();
    if (c.size() != 11)
        return c;
    return c.mid(0, 3) + u'.' + c.mid(3, 3) + u'.' + c.mid(6, 3) + u'-' + c.mid(9, 2);
}

// Recomputes the two check digits from the first nine and compares the whole number. Accepts the
// text with or without separators. A blank passes, because requiring the field is left to
// ExigePreenchido on saving.
bool ValidaCpfGestor(const QString &texto)
{
    const QString cpf = semSeparadores(texto);
    if (cpf.trimmed().isEmpty())
        return true;
    QString montado = cpf.left(9);
    if (montado.size() < 9)
        return false;
    // The first pass weighs nine digits from 10 down to 2; the second weighs ten, including the
    // digit just added, from 11 down to 2.
    for (int pesoInicial : {10, 11}) {
        int soma = 0;
        for (int i = 0; i < montado.size(); ++i) {
            // isDigit also accepts digits of other scripts; the test against 127 leaves just 0 to
            // 9.
            if (!montado.at(i).isDigit() || montado.at(i).unicode() > 127)
                return false;
            soma += montado.at(i).digitValue() * (pesoInicial - i);
        }
        // For 111444777 the first sum is 162, remainder 8, digit 3; the second is 204, remainder
        // 6, digit 5, so the number ends in 35. Remainders 0 and 1 would give 11 and 10, which
        // become 0.
        const int digito = 11 - soma % 11;
        montado += QString::number(digito >= 10 ? 0 : digito);
    }
    // montado has exactly 11 digits here, so this also refuses a number that is too short or too
    // long.
    if (cpf != montado)
        return false;
    // Numbers such as 11111111111 satisfy the check digit sums and have to be refused separately.
    return montado != QString(11, montado.at(0));
}

const DescricaoCadastro &DescricaoGestor()
{
    // The lambda runs once, on the first call, and its result is kept for the rest of the program.
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TCadGestor");
        d.titulo = QStringLiteral("Gestores");
        d.tabela = QStringLiteral("GESTOR");
        d.sqlBase = QStringLiteral("SELECT * FROM GESTOR");
        d.chave = QStringLiteral("GESCPF");
        // One CPF may appear in several records, for another unit or another start date.
        // RegistroUnico below tests the same three columns, and the two lists must stay equal.
        d.chaveComposta = {QStringLiteral("GESCPF"), QStringLiteral("GESUNIDADEGESTORA"), QStringLiteral("GESINICIO")};
        d.modoEscolha = false;
        d.grupoDireitos = QStringLiteral("Gestores");
        d.camposBusca = {{QStringLiteral("Gestor"), QStringLiteral("GESNOME")}, {QStringLiteral("CPF"), QStringLiteral("GESCPF")}};
        d.grade = {{QStringLiteral("GESCPF"), QStringLiteral("CPF"), FormataCpf},
                   {QStringLiteral("GESNOME"), QStringLiteral("Gestor"), {}},
                   {QStringLiteral("GESINICIO"), QString::fromUtf8("Inicio da Gestão"),
                    [](const QVariant &v) { return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy")); }}};
        CampoEdicao cpf{QStringLiteral("GESCPF"), QStringLiteral("CPF:"), CampoEdicao::Texto};
        cpf.maiusculas = true;
        cpf.comPontuacao = true;
        // The edit shows the CPF with separators, which is why a step in checagens strips them
        // again before the record is stored.
        cpf.exibe = FormataCpf;
        CampoEdicao cargo{QStringLiteral("GESCARGO"), QStringLiteral("Cargo:"), CampoEdicao::Lista};
        // Filling both lists in the same pass keeps them parallel: choosing "SECRETÁRIO" stores
        // "03".
        for (const auto &[codigo, nome] : cargos()) {
            cargo.itens << QString::fromUtf8(nome);
            cargo.valores << QString::fromLatin1(codigo);
        }
        d.edicao = {cpf,
                    {QStringLiteral("GESNOME"), QStringLiteral("Gestor:"), CampoEdicao::Texto},
                    {QStringLiteral("GESINICIO"), QString::fromUtf8("Inicio da Gestão:"), CampoEdicao::Data},
                    {QStringLiteral("GESFINAL"), QString::fromUtf8("Final da Gestão:"), CampoEdicao::Data},
                    cargo,
                    {QStringLiteral("GESUNIDADEGESTORA"), QStringLiteral("Unidade Gestora:"), CampoEdicao::Inteiro}};
        // The lookup of the unit name and the check on saving share this query, so they agree on
        // which units exist.
        const QString sqlUnidade = QStringLiteral("SELECT UNINOME FROM UNIDADEGESTORA WHERE UNICOD = :PARAM1");
        ConsultaCadastro unidade = NovaConsulta(QStringLiteral("GESUNIDADEGESTORA"), QStringLiteral("UnidadeGestora"),
                                                sqlUnidade, QStringLiteral("TUnidadeGestora"), 0, false, true);
        // Enter with the unit found saves.
        unidade.enterComNome = [](TCadastroBase &j) { j.btnsalvar->click(); };
        d.consultas = {unidade};
        d.obrigatorios = {{QStringLiteral("GESUNIDADEGESTORA"), {}}, {QStringLiteral("GESCPF"), {}},
                          {QStringLiteral("GESNOME"), {}},           {QStringLiteral("GESINICIO"), {}}};
        d.focoInsercao = d.focoEdicao = QStringLiteral("GESCPF");
        d.perguntaSalvar = true;
        d.perguntaExcluir = QStringLiteral("Excluir Gestor?");
        // Order matters: the CPF is stripped before RegistroUnico, so the duplicate search
        // compares bare digits with the bare digits stored. With separators still in place it
        // would miss an existing record.
        d.checagens = {
            ExigePreenchido(QStringLiteral("GESCPF"), QStringLiteral("Preencha o campo CPF")),
            ExigePreenchido(QStringLiteral("GESNOME"), QStringLiteral("Preencha o campo Gestor")),
            ExigePreenchido(QStringLiteral("GESINICIO"), QString::fromUtf8("Preencha o campo Inicio da Gestão")),
            ExigePreenchido(QStringLiteral("GESCARGO"), QStringLiteral("Preencha o campo Cargo")),
            ExisteNaConsulta(QStringLiteral("GESUNIDADEGESTORA"), sqlUnidade, QStringLiteral("Preencha o campo Unidade Gestora"),
                             true),
            // The CPF is stored as its 11 digits.
            [](ContextoCadastro &ctx) {
                // Trimming comes first because semSeparadores decides by length and cuts by
                // position; a leading space would shift each group.
                ctx.dados.setFieldValue(QStringLiteral("GESCPF"),
                                        semSeparadores(ctx.dados.fieldValue(QStringLiteral("GESCPF")).toString().trimmed()));
            },
            RegistroUnico({QStringLiteral("GESCPF"), QStringLiteral("GESUNIDADEGESTORA"), QStringLiteral("GESINICIO")},
                          QStringLiteral("SELECT GESCPF FROM GESTOR WHERE GESCPF = :PARAM1 AND GESUNIDADEGESTORA = :PARAM2 "
                                         "AND GESINICIO = :PARAM3"),
                          QString::fromUtf8("Gestor já existente"), QStringLiteral("GESCPF"))};
        // The listing runs its own query, so it doesn't depend on the records the window is
        // showing.
        d.imprime = [](ContextoCadastro &ctx) { ListagemGestores(ctx.db, QDate::currentDate()).close(); };
        return d;
    }();
    return d;
}

// The date comes from the caller and is passed on unchanged, so the same data and date can be
// listed again later.
platform::MatrixReport ListagemGestores(platform::Database &db, const QDate &data)
{
    // The numbers 2, 10, 40 and 50 come back in the row lambda below; moving a heading means
    // moving its value too.
    const ListagemMatricial listagem{QString::fromUtf8("RELATÓRIO DE GESTORES"),
                                     {{2, QStringLiteral("CPF.")},
                                      {10, QStringLiteral("NOME")},
                                      {40, QStringLiteral("INICIO")},
                                      {50, QStringLiteral("UNIDADE GESTORA")}}};
    // The join leaves out managers whose unit isn't in UNIDADEGESTORA. Ordering by name and then
    // start date puts the terms of one name in sequence.
    platform::Query q = db.query(QStringLiteral("SELECT G.*, U.UNINOME FROM GESTOR G, UNIDADEGESTORA U WHERE "
                                                "GESUNIDADEGESTORA = UNICOD ORDER BY GESNOME, GESINICIO"));
    q.exec();
    return MontaListagemMatricial(
        listagem, q,
        [](const platform::Query &r) -> LinhaMatricial {
            // The CPF is printed as stored, without FormataCpf. A null start date gives an empty
            // text. The unit name at 55 has no heading of its own and follows the unit number
            // under "UNIDADE GESTORA".
            return {{2, r.text(QStringLiteral("GESCPF"))},
                    {10, r.text(QStringLiteral("GESNOME"))},
                    {40, r.value(QStringLiteral("GESINICIO")).toDate().toString(QStringLiteral("dd/MM/yyyy"))},
                    {50, QString::number(r.integer(QStringLiteral("GESUNIDADEGESTORA")))},
                    {55, r.text(QStringLiteral("UNINOME"))}};
        },
        data);
}

namespace {

// Leaving the CPF edit checks it.
class CpfDoGestor : public QObject {
public:
    explicit CpfDoGestor(TCadastroBase &janela) : QObject(&janela), m_janela(janela)
    {
        // The edit must already exist, so this object is created after the window is built.
        janela.editDe(QStringLiteral("GESCPF"))->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Outside editing there is nothing to check. The flag covers the message and the focus
        // changes made by SaiDoCpfGestor, which can raise FocusOut again before it returns.
        if (e->type() != QEvent::FocusOut || !m_janela.dados().editing() || m_verificando)
            return false;
        m_verificando = true;
        // The result isn't needed: the event goes on in both cases, and SaiDoCpfGestor brings the
        // focus back by itself.
        SaiDoCpfGestor(m_janela);
        m_verificando = false;
        return false;
    }

private:
    TCadastroBase &m_janela;
    bool m_verificando = false;
};

}

// Returns true when the focus may leave, which includes an empty edit. It reads the text in the
// edit, not the field of the record, so it judges what the user sees.
bool SaiDoCpfGestor(TCadastroBase &janela)
{
    if (ValidaCpfGestor(janela.textoDe(QStringLiteral("GESCPF"))))
        return true;
    platform::prompt().message(QString(), QString::fromUtf8("CPF Inválido"), platform::PromptIcon::None);
    QWidget *w = janela.editDe(QStringLiteral("GESCPF"));
    w->setFocus();
    // The first setFocus can be undone by the focus change still in progress; this one runs once
    // the event loop is reached. With the edit as context, it is dropped if the edit is gone.
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
    return false;
}

TCadastroBase *CriaGestor(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoGestor(), principal.NomeEntidade);
    // Owned by the window through its QObject parent, so no pointer is kept.
    new CpfDoGestor(*janela);
    return janela;
}

}
