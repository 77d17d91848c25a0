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
      <th>ｱﾗｰﾑ種別</th>
      <th>条件</th>
      <th>注意報設定日付</th>
      <th>警報設定日付</th>
      <th>注意報設定距離</th>
      <th>警報設定距離</th>
      <th>前回作業日付</th>
      <th>前回作業距離</th>
   </tr>
	<xsl:for-each select="//Log">
		<xsl:sort select="odometer" data-type="number" order="{$mySort}"/>
		<tr>
			<td><xsl:value-of select="AlarmSyubetu"/></td>
			<td><xsl:value-of select="AlarmJouken"/></td>
			<td><xsl:value-of select="AlarmChuuihouSetteiHiduke"/></td>
			<td><xsl:value-of select="AlarmKeihouSetteiHiduke"/></td>
			<td><xsl:value-of select="AlarmChuuihouSetteiKyori"/></td>
			<td><xsl:value-of select="AlarmKeihouSetteiKyori"/></td>
			<td><xsl:value-of select="ZenkaiSagyouHiduke"/></td>
			<td><xsl:value-of select="odometer"/></td>
		</tr>
	</xsl:for-each>
	</table>
</body>
</html>
</xsl:template>
</xsl:stylesheet>
