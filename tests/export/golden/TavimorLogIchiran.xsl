<?xml version="1.0" encoding="Shift_JIS"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" version="4.01" indent="yes" />
<xsl:param name="mySort"></xsl:param>
<xsl:template match="/">
<html lang="ja">
<head>
<title>TavimorLogIchiran.xsl</title>
</head>
<body>
	<table>
    <tr>
      <th>日付</th>
      <th>ｵﾄﾞﾒｰﾀｰ</th>
      <th>ｲﾍﾞﾝﾄﾀｲﾄﾙ</th>
      <th>種別</th>
      <th>作業店名</th>
      <th>金額</th>
      <th>カウント</th>
      <th>ｶｳﾝﾄ(ALL)</th>
   </tr>
	<xsl:for-each select="//Log">
		<xsl:sort select="odometer" data-type="number" order="{$mySort}"/>
		<tr>
			<td><xsl:value-of select="EventDate"/></td>
			<td><xsl:value-of select="odometer"/></td>
			<td><xsl:value-of select="EventTitle"/></td>
			<td><xsl:value-of select="Gaiyou"/></td>
			<td><xsl:value-of select="ShopName"/></td>
			<td><xsl:value-of select="GoukeiKingaku"/></td>
			<td><xsl:value-of select="Count"/></td>
			<td><xsl:value-of select="CountALL"/></td>
		</tr>
	</xsl:for-each>
	</table>
</body>
</html>
</xsl:template>
</xsl:stylesheet>
