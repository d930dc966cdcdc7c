// The entity registry.
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "app/FPrincipal.h"
#include "platform/Database.h"
#include "platform/Prompt.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace registries {

namespace {

QString soDigitos(const QString &texto)
{
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

// Columns kept as digits whatever the edit's punctuation.
Checagem digitosDe(const QString &coluna)
{
    return [coluna](ContextoCadastro &ctx) {
        const QVariant v = ctx.dados.fieldValue(coluna);
        if (!v.isNull())
            ctx.dados.setFieldValue(coluna, soDigitos(v.toString()));
    };
}

}

const DescricaoCadastro &DescricaoEntidade()
{
    static const DescricaoCadastro d = [] {
        DescricaoCadastro d;
        d.classe = QStringLiteral("TEntidade");
        d.titulo = QStringLiteral("Cadastro de Entidade");
        d.tabela = QStringLiteral("ENTIDADE");
        d.sqlBase = QStringLiteral("SELECT * FROM ENTIDADE");
        d.chave = QStringLiteral("ENTCOD");
        d.modoEscolha = false;
        d.grupoDireitos = QStringLiteral("Entidade");
        d.botoesOcultos = {QStringLiteral("btnincluir"), QStringLiteral("btnexcluir")};
        d.camposBusca = {{QStringLiteral("Entidade"), QStringLiteral("ENTNOME")},
                         {QString::fromUtf8("Código"), QStringLiteral("ENTCOD")}};
        d.grade = {{QStringLiteral("ENTCOD"), QString::fromUtf8("Código"), {}},
                   {QStringLiteral("ENTNOME"), QStringLiteral("Entidade"), {}},
                   {QStringLiteral("ENTEXERCICIO"), QStringLiteral("Exercicio"), {}}};
        CampoEdicao tipo{QStringLiteral("ENTTIPO"), QStringLiteral("Entidade:"), CampoEdicao::Lista};
        tipo.itens = {QStringLiteral("Prefeitura"), QString::fromUtf8("Câmara"), QStringLiteral("Outros")};
        tipo.valores = {1, 2, 3};
        tipo.valorDoTexto = [](const QString &t) -> QVariant {
            if (t.isEmpty())
                return {};
            if (t == QStringLiteral("Prefeitura"))
                return 1;
            if (t == QString::fromUtf8("Câmara"))
                return 2;
            return 3;
        };
        CampoEdicao uf{QStringLiteral("ENTUF"), QStringLiteral("UF:"), CampoEdicao::Lista};
        uf.preenche = [](QComboBox *lista, platform::Database &db) { PreencheListaEstados(lista, db, true); };
        CampoEdicao cidade{QStringLiteral("ENTCIDADE"), QStringLiteral("Cidade:"), CampoEdicao::ListaLivre};
        CampoEdicao codigo{QStringLiteral("ENTCOD"), QString::fromUtf8("Código:"), CampoEdicao::Inteiro};
        codigo.oculto = true;
        CampoEdicao imagem{QStringLiteral("ENTIMAGEM"), QStringLiteral("Logo:"), CampoEdicao::Texto};
        imagem.oculto = true;
        d.edicao = {{QStringLiteral("ENTNOME"), QStringLiteral("Entidade:"), CampoEdicao::Texto},
                    tipo,
                    {QStringLiteral("ENTENDERECO"), QString::fromUtf8("Endereço:"), CampoEdicao::Texto},
                    {QStringLiteral("ENTCNPJ"), QStringLiteral("CNPJ:"), CampoEdicao::Texto},
                    uf,
                    cidade,
                    {QStringLiteral("ENTEXERCICIO"), QString::fromUtf8("Exercício:"), CampoEdicao::Inteiro},
                    {QStringLiteral("ENTRESPONSAVEL"), QString::fromUtf8("Responsável:"), CampoEdicao::Texto},
                    {QStringLiteral("ENTTITULO"), QString::fromUtf8("Título:"), CampoEdicao::Texto},
                    {QStringLiteral("ENTFONE"), QStringLiteral("Fone:"), CampoEdicao::Texto},
                    {QStringLiteral("ENTFAX"), QStringLiteral("Fax:"), CampoEdicao::Texto},
                    {QStringLiteral("ENTEMAIL"), QStringLiteral("Email:"), CampoEdicao::Texto},
                    {QStringLiteral("ENTSITE"), QStringLiteral("Site:"), CampoEdicao::Texto},
                    codigo,
                    imagem};
        d.obrigatorios = {{QStringLiteral("ENTCOD"), {}}, {QStringLiteral("ENTNOME"), {}},
                          {QStringLiteral("ENTCIDADE"), {}}, {QStringLiteral("ENTTIPO"), {}},
                          {QStringLiteral("ENTEXERCICIO"), {}}};
        d.focoInsercao = d.focoEdicao = QStringLiteral("ENTNOME");
        d.perguntaSalvar = true;
        d.perguntaExcluir = QStringLiteral("Excluir Entidade?");
        d.escSempreFecha = true;
        d.checagens = {ExigePreenchido(QStringLiteral("ENTNOME"), QStringLiteral("Preencha o campo Entidade")),
                       ExigePreenchido(QStringLiteral("ENTCIDADE"), QStringLiteral("Preencha o campo Cidade")),
                       ExigePreenchido(QStringLiteral("ENTTIPO"), QStringLiteral("Preencha o campo Unidade")),
                       ExigePreenchido(QStringLiteral("ENTEXERCICIO"), QStringLiteral("Preencha o campo Exercicio"))};
        // A new entity takes the highest code plus one (the window has no code edit).
        d.regraChave = RegraChave::MaiorMaisUm;
        d.derivados = {digitosDe(QStringLiteral("ENTCNPJ")), digitosDe(QStringLiteral("ENTFONE")),
                       digitosDe(QStringLiteral("ENTFAX"))};
        return d;
    }();
    return d;
}

bool ValidaCnpjEntidade(TCadastroBase &janela)
{
    const QString digitos = soDigitos(janela.textoDe(QStringLiteral("ENTCNPJ")));
    if (digitos.size() == 14 && TPrincipal::cgc(digitos))
        return true;
    platform::prompt().message(QString(), QString::fromUtf8("CNPJ Inválido"), platform::PromptIcon::None);
    if (QWidget *w = janela.editDe(QStringLiteral("ENTCNPJ")))
        w->setFocus();
    return false;
}

void CarregaCidadesEntidade(TCadastroBase &janela)
{
    auto *cidades = qobject_cast<QComboBox *>(janela.editDe(QStringLiteral("ENTCIDADE")));
    const QString escolhida = cidades->currentText();
    cidades->clear();
    platform::Query q = janela.logica().db().query(
        QStringLiteral("SELECT C.CIDADEDESC FROM CIDADE C, UNIDADEFEDERATIVA U WHERE C.UNIFEDERATIVACOD = "
                       "U.UNIFEDERATIVACOD AND U.UNIFEDERATIVASIGLA = :PARAM1"));
    q.bind(QStringLiteral("PARAM1"), janela.textoDe(QStringLiteral("ENTUF"))).exec();
    while (q.next())
        cidades->addItem(q.text(QStringLiteral("CIDADEDESC")));
    cidades->setEditText(escolhida);
}

namespace {

// Leaving the CNPJ edit checks it; leaving the UF refills the cities.
class SaidasEntidade : public QObject {
public:
    explicit SaidasEntidade(TCadastroBase &janela) : QObject(&janela), m_janela(janela)
    {
        janela.editDe(QStringLiteral("ENTCNPJ"))->installEventFilter(this);
        janela.editDe(QStringLiteral("ENTUF"))->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::FocusOut || !m_janela.dados().editing())
            return false;
        if (o == m_janela.editDe(QStringLiteral("ENTCNPJ")) && !m_verificando) {
            m_verificando = true;
            if (!ValidaCnpjEntidade(m_janela)) {
                QWidget *w = m_janela.editDe(QStringLiteral("ENTCNPJ"));
                QTimer::singleShot(0, w, [w] { w->setFocus(); });
            }
            m_verificando = false;
        } else if (o == m_janela.editDe(QStringLiteral("ENTUF"))) {
            CarregaCidadesEntidade(m_janela);
        }
        return false;
    }

private:
    TCadastroBase &m_janela;
    bool m_verificando = false;
};

}

TCadastroBase *CriaEntidade(TPrincipal &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoEntidade(), principal.NomeEntidade);
    new SaidasEntidade(*janela);
    return janela;
}

}
