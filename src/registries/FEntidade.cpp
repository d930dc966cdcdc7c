// The entity registry.
#include "ModuloCadastros.h"
#include "TCadastroBase.h"

#include "platform/MainWindow.h"
#include "platform/Desktop.h"
#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Handler.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace registries {

const QString MascaraFoneEntidade = QStringLiteral("(00) 9999-9999;_");

namespace {

// Columns kept as digits whatever the edit's punctuation.
Checagem digitosDe(const QString &coluna)
{
    return [coluna](ContextoCadastro &ctx) {
        const QVariant v = ctx.dados.fieldValue(coluna);
        if (!v.isNull())
            ctx.dados.setFieldValue(coluna, SoDigitos(v.toString()));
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
        CampoEdicao fone{QStringLiteral("ENTFONE"), QStringLiteral("Fone:"), CampoEdicao::Texto};
        fone.mascara = MascaraFoneEntidade;
        CampoEdicao fax{QStringLiteral("ENTFAX"), QStringLiteral("Fax:"), CampoEdicao::Texto};
        fax.mascara = MascaraFoneEntidade;
        CampoEdicao email{QStringLiteral("ENTEMAIL"), QStringLiteral("Email:"), CampoEdicao::Texto};
        email.minusculas = true;
        CampoEdicao cnpj{QStringLiteral("ENTCNPJ"), QStringLiteral("CNPJ:"), CampoEdicao::Texto};
        cnpj.comPontuacao = true;
        cnpj.cnpj = true;
        CampoEdicao codigo{QStringLiteral("ENTCOD"), QString::fromUtf8("Código:"), CampoEdicao::Inteiro};
        codigo.oculto = true;
        CampoEdicao imagem{QStringLiteral("ENTIMAGEM"), QStringLiteral("Logo:"), CampoEdicao::Texto};
        imagem.oculto = true;
        d.edicao = {{QStringLiteral("ENTNOME"), QStringLiteral("Entidade:"), CampoEdicao::Texto},
                    tipo,
                    {QStringLiteral("ENTENDERECO"), QString::fromUtf8("Endereço:"), CampoEdicao::Texto},
                    cnpj,
                    uf,
                    cidade,
                    {QStringLiteral("ENTEXERCICIO"), QString::fromUtf8("Exercício:"), CampoEdicao::Inteiro},
                    {QStringLiteral("ENTRESPONSAVEL"), QString::fromUtf8("Responsável:"), CampoEdicao::Texto},
                    {QStringLiteral("ENTTITULO"), QString::fromUtf8("Título:"), CampoEdicao::Texto},
                    fone,
                    fax,
                    email,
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
        // Save and cancel keep the data page.
        d.consultaAposSalvar = false;
        d.consultaAposCancelar = false;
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
    return janela.validaCnpj(QStringLiteral("ENTCNPJ"));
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

// Leaving the UF refills the cities.
class SaidasEntidade : public QObject {
public:
    explicit SaidasEntidade(TCadastroBase &janela) : QObject(&janela), m_janela(janela)
    {
        janela.editDe(QStringLiteral("ENTUF"))->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusOut && m_janela.dados().editing() && o == m_janela.editDe(QStringLiteral("ENTUF")))
            CarregaCidadesEntidade(m_janela);
        return false;
    }

private:
    TCadastroBase &m_janela;
};

EscolhaImagem &escolhaInstalada()
{
    static EscolhaImagem e;
    return e;
}

QString escolheImagem(QWidget *dono)
{
    if (escolhaInstalada())
        return escolhaInstalada()(dono);
    return QFileDialog::getOpenFileName(dono, QStringLiteral("Abrir Imagem"), platform::initialDialogFolder(),
                                        QStringLiteral("Imagens (*.bmp *.jpg *.jpeg *.png *.gif *.ico);;Todos (*)"));
}

// The data page's two inner pages, tabs at the bottom: "G e r a l" with the
// edits and "L o g o m a r c a" with the logo picture of ENTIMAGEM.
class LogoEntidade : public QObject {
public:
    explicit LogoEntidade(TCadastroBase &janela) : QObject(&janela), m_janela(janela)
    {
        auto *pagina = qobject_cast<QVBoxLayout *>(janela.PaginaCadastro->layout());
        pagina->removeWidget(janela.GroupBox1);
        m_paginas = new QTabWidget;
        m_paginas->setObjectName(QStringLiteral("PageControl2"));
        m_paginas->setTabPosition(QTabWidget::South);
        m_geral = new QWidget;
        m_geral->setObjectName(QStringLiteral("TabGeral"));
        (new QVBoxLayout(m_geral))->addWidget(janela.GroupBox1);
        m_paginas->addTab(m_geral, QStringLiteral("G e r a l"));

        auto *logo = new QWidget;
        logo->setObjectName(QStringLiteral("TabLogomarca"));
        m_grupo = new QGroupBox;
        m_grupo->setObjectName(QStringLiteral("GroupBox2"));
        auto *lg = new QVBoxLayout(m_grupo);
        m_imagem = new QLabel;
        m_imagem->setObjectName(QStringLiteral("Image1"));
        m_imagem->setScaledContents(true);
        m_imagem->setMinimumSize(200, 150);
        m_imagem->setFrameShape(QFrame::Box);
        lg->addWidget(m_imagem, 1);
        auto *botoes = new QHBoxLayout;
        auto *inserir = new QPushButton(QStringLiteral("Inserir Imagem"));
        inserir->setObjectName(QStringLiteral("btnInserirImagem"));
        auto *apagar = new QPushButton(QStringLiteral("Apagar Imagem"));
        apagar->setObjectName(QStringLiteral("btnApagarImagem"));
        botoes->addWidget(inserir);
        botoes->addWidget(apagar);
        lg->addLayout(botoes);
        (new QVBoxLayout(logo))->addWidget(m_grupo);
        m_paginas->addTab(logo, QStringLiteral("L o g o m a r c a"));
        pagina->insertWidget(0, m_paginas, 1);

        connect(inserir, &QPushButton::clicked, this, [this] { platform::runHandler([this] { insere(); }); });
        connect(apagar, &QPushButton::clicked, this, [this] { platform::runHandler([this] { apaga(); }); });
        // The window's keys (Esc, Enter) also on the new pages.
        for (QWidget *w : std::initializer_list<QWidget *>{m_paginas, m_geral, logo, m_grupo, m_imagem, inserir, apagar})
            w->installEventFilter(&janela);
        m_grupo->setEnabled(false);

        janela.aoMudarEstado = [this](TCadastroBase &j) {
            const bool editando = j.dados().editing();
            m_grupo->setEnabled(editando);
            if (editando && !m_editando) {
                m_paginas->setCurrentWidget(m_geral);
                if (QWidget *nome = j.editDe(QStringLiteral("ENTNOME")))
                    nome->setFocus();
            }
            else if (!editando && m_editando)
                carrega();   // a cancelled change of the picture
            m_editando = editando;
        };
        janela.aoRolar = [this](TCadastroBase &) { carrega(); };
    }

    // The picture of the record's ENTIMAGEM; cleared when it names no file.
    void carrega()
    {
        const QString caminho = m_janela.textoDe(QStringLiteral("ENTIMAGEM"));
        const QString local = caminho.isEmpty() ? QString() : platform::mapFixedPath(caminho);
        QPixmap figura;
        if (!local.isEmpty() && QFileInfo::exists(local))
            figura.load(local);
        m_imagem->setPixmap(figura);
    }

    void insere()
    {
        const QString arquivo = escolheImagem(&m_janela);
        if (arquivo.isEmpty())
            return;
        QPixmap figura;
        if (!figura.load(arquivo))
            throw VarneoError(QString::fromUtf8("O arquivo %1 não é uma imagem válida.").arg(arquivo));
        m_imagem->setPixmap(figura);
        m_janela.defineTexto(QStringLiteral("ENTIMAGEM"), QFileInfo(arquivo).absoluteFilePath());
    }

    void apaga()
    {
        m_imagem->setPixmap(QPixmap());
        m_janela.defineTexto(QStringLiteral("ENTIMAGEM"), QString());
    }

private:
    TCadastroBase &m_janela;
    QTabWidget *m_paginas = nullptr;
    QWidget *m_geral = nullptr;
    QGroupBox *m_grupo = nullptr;
    QLabel *m_imagem = nullptr;
    bool m_editando = false;
};

}

void DefineEscolhaImagemEntidade(EscolhaImagem escolha)
{
    escolhaInstalada() = std::move(escolha);
}

TCadastroBase *CriaEntidade(platform::MainWindow &principal)
{
    auto *janela = new TCadastroBase(principal.SQLConnection1, DescricaoEntidade(), principal.NomeEntidade);
    new SaidasEntidade(*janela);
    new LogoEntidade(*janela);
    return janela;
}

}
