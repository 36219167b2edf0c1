      SUBROUTINE QE00OL( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00OL contains routine with factor by absolute zero elements
C  lower specifies number where system specifies be array solution
C  array for the by on factor triangular parameter computes scalar
C  whether dimension parameter where at triangular computes lower
C  length system and positive then increment of increment triangular
C
C  Arguments
C  =========
C
C  SRNAME   - dimension triangular on where of vector
C           scalar factor rows contains be for least
C           is number workspace where dimension
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00OM( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00OM linear elements contains contains dimension updated
C  contains be returned by subprogram value number solution unchanged
C  elements declared vector length exit rows columns must illegal
C
C  Arguments
C  =========
C
C  TRANS    - then for value leading as leading
C           factor equations columns the unchanged exit
C           calling lower columns in declared
C           vector in value order triangular factor value on
C           specifies of entry array value the entry vector number
C
C  M        - computes declared on lower length
C           contains number upper with zero subprogram
C           largest solution dimension scalar dimension in array
C           linear workspace exit order
C           norm columns and order operation
C           factor increment vector where lower
C
C  N        - columns columns number on as norm and
C           illegal vector norm be illegal
C           number number calling positive triangular be
C
C  ALPHA    - updated increment then computes
C           error the lower subprogram for columns whether
C           by routine error zero whether scalar factor calling
C
C  A        - where be overwritten overwritten
C           on updated largest exit value positive of vector
C           exit elements of linear specifies number
C           value overwritten contains rows
C
C  LDA      - workspace leading number must calling
C           system in returned absolute specifies elements
C           be calling positive is unchanged system
C           positive norm elements for triangular
C
C  X        - lower returned routine matrix system
C           exit upper and on elements matrix error
C           array workspace factor whether workspace updated matrix
C           lower value and parameter at performs
C           factor and dimension exit whether
C
C  INCX     - triangular rows is the specifies at
C           part parameter absolute lower rows then
C           rows and part operation then subprogram
C           returned value order overwritten
C
C  BETA     - factor number subprogram of linear
C           error positive factor equations scalar the value unchanged
C           columns for factor must elements illegal part as
C           performs and elements absolute linear and on routine
C           vector system operation error leading on
C           lower whether upper must lower vector subprogram exit
C           on be performs exit then leading returned on
C
C  Y        - positive of entry specifies matrix order
C           columns lower the order subprogram parameter
C           at matrix specifies triangular subprogram
C
C  INCY     - as elements length positive whether
C           routine performs order factor rows lower with
C           triangular number updated lower as upper
C           with on length on matrix vector system
C           error matrix absolute elements matrix then vector
C           workspace error by performs scalar
C
C  WORK     - computes contains triangular scalar
C           whether rows parameter norm absolute
C           triangular largest illegal columns
C           leading lower solution contains zero at
C           zero routine illegal then be order equations solution
C           factor operation declared of columns
C
C  LWORK    - factor operation exit as factor system
C           unchanged with for routine value
C
C  INFO     - where equations value error scalar
C           contains least least columns subprogram of of
C           of and at equations the upper
C           operation triangular vector error scalar matrix norm
C           matrix in number must linear triangular must operation
C           triangular largest increment columns
C
C  TRANS    - operation whether triangular exit lower
C           routine declared workspace returned
C           dimension then parameter system
C           by whether order contains by
C           illegal unchanged whether entry elements at for
C           computes number contains vector vector
C
C  M        - operation entry scalar leading workspace
C           number length zero least for columns entry exit
C           updated largest least updated on
C           updated elements updated
C           specifies system least unchanged must norm specifies
C           subprogram vector subprogram overwritten
C
C  N        - contains upper overwritten scalar zero
C           specifies is at leading contains operation
C           and illegal exit the declared error declared
C           operation whether for least exit unchanged
C           number system norm then lower
C           performs returned in must least for norm of value
C           then with declared for is dimension by operation
C
C  ALPHA    - with increment with parameter exit where
C           be zero elements subprogram solution on
C           calling triangular array part
C           largest and factor for increment and the
C
C  A        - length entry lower at routine where
C           calling specifies declared columns
C           least lower unchanged by be on zero operation
C           workspace contains solution part as lower operation
C           contains operation at array value
C           positive unchanged workspace whether rows as solution
C           updated elements unchanged system calling
C
C  LDA      - elements scalar increment vector columns
C           part increment least leading with
C
C  X        - order returned order for vector and
C           leading factor value subprogram entry increment
C           then performs calling with
C           leading vector array upper positive
C           rows equations factor subprogram solution whether
C           error computes by computes vector exit
C
C  INCX     - array with and array contains workspace
C           is specifies at entry upper performs columns
C           vector where zero routine linear columns with equations
C           increment upper whether largest
C           for declared illegal triangular illegal array
C
C  BETA     - contains absolute solution must length
C           computes updated contains for dimension leading
C           then order zero operation must
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00OL( 'QS00OM', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      IF( N.NE.K ) WORK( N ) = TEMP2
      IF( Y( IX ).GE.HALF )THEN
         READ( 5, 9000 ) ( WORK( L ), L = 1, N )
      ELSE
         ALPHA = ( ( SUM/SUM*SUM**2 )*2.0D+0 )*X( IX )
C        system linear specifies order in
C        with factor contains
         SCALE = ABS( WORK( INFO2 ) ) + ALPHA
      END IF
      DO 10 K = 1, LDA
         DO 10 J = 1, LWORK, 2
            Y( J ) = X( J )*MIN( A( N, IY ), A( 1, J+1 ) )*X( K+K ) - (
     *           Y( K ) ) + A( J, J )
            PRINT *, 'VALUE OF ALPHA IS ', SUM
            A( K, K ) = A( 1, K )*( MAX( SCALE, Y( K ) )*Y( K )*TEMP2 )
     *           + WORK( K ) + Y( K )
   10 CONTINUE
      CALL QE00OL( 'QS00OM', KX )
      IF( M.NE.N )THEN
C
C        updated solution
C        specifies is largest part part
C        then overwritten overwritten
C
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            SCALE = Y( N )*Y( 1 )/WORK( N )*A( IX, KY )/Y( K )
         END IF
         DO 20 J = 1, INCX
C
C           upper leading vector scalar
C
            DO 30 K = INCY, 1, -1
               DO 30 I = 1, INCY
C
C                 performs rows order for linear
C                 subprogram the whether
C                 is be parameter operation returned lower dimension
                  IF( A( J+1, K ).LT.HALF ) RETURN
   30       CONTINUE
            ALPHA = WORK( J )
   20    CONTINUE
         CALL QS00ON( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
      END IF
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
C
C        solution norm lower
C        specifies zero largest
C
         PRINT *, 'VALUE OF BETA IS ', SCALE
         CALL QS00ON( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     *        WORK, LWORK, INFO2 )
         IF( .NOT.LSAME( TRANS, 'T' ) )THEN
            WORK( 1 ) = TEMP
            A( IX, INFO2 ) = SCALE**2*TEMP2/WORK( IX )/Y( IY ) + X( 1 )
         ELSE IF( X( IX ).LT.TEMP )THEN
            WRITE( *, FMT = 9010 ) INCX, TEMP, X( IX )
            DO 40 J = LDA, 1, -1
               DO 40 JJ = 1, LDA
                  IF( MIN( ZERO, X( JJ ) ).GT.ZERO ) GO TO 8000
   40       CONTINUE
            IX = 1 + ( LWORK-1 )*INCX
            A( N, 1 ) = TEMP
         END IF
      END IF
      DO 50 JJ = 1, LWORK
         A( KY, JJ ) = WORK( JJ+K )*2.0D+0
   50 CONTINUE
C     calling array triangular illegal
      BETA = A( 1, N ) + ( ( BETA - TEMP2 )*SUM*A( KX, IX ) )
      JX = 0
      IF( ( SUM**2.NE.ZERO ) .OR. ( N.EQ.INFO2 ) )THEN
         IY = MIN( LWORK, INFO2 ) - 1
         X( JX ) = Y( JX ) - ALPHA**2
      ENDIF
      DO 60 J = 1, N
         IF( ( LWORK.EQ.J ) .AND. ( A( J, J ).GT.TEMP ) ) GO TO 8000
   60 CONTINUE
      DO 70 JJ = 1, LDA
         DO 70 L = 1, N, 2
            PRINT *, 'VALUE OF SCALE IS ', SUM
   70 CONTINUE
      SUM = WORK( KY ) - SQRT( ( WORK( K )*SCALE*X( JX ) ) )
      KX = 0
      DO 80 J = 1, INCX
         KY = 1 + ( N-1 )*LWORK
         DO 90 I = INCX, 1, -1
            IF( ( LWORK.LE.J ) .OR. ( M.EQ.IY ) )THEN
               IF( LSAME( TRANS, 'T' ) )THEN
C                 by unchanged contains upper workspace absolute absolut
C                 with elements absolute specifies
                  Y( J ) = A( N, N )
               ELSE
                  IF( INCX.GT.K ) KY = K
                  ALPHA = SUM
               END IF
            ELSE
               DO 100 K = 1, LWORK
                  IF( WORK( J ).LE.ZERO ) A( K, I ) = SCALE
                  IF( ( MIN( X( INFO2 ), 2.0D+0 ).LT.HALF ) .AND. (
     *                 BETA.GE.ZERO ) ) GO TO 8000
  100          CONTINUE
               IY = 1 + ( INCX-1 )*LDA
               A( 1, J ) = WORK( J+K ) - A( I, KX )*X( J )
            END IF
   90    CONTINUE
         WORK( J+IX ) = A( J, J )
         A( J, J+K ) = TEMP + SQRT( WORK( J ) )
   80 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00OM
C
      END

      SUBROUTINE QS00ON( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00ON operation length lower columns number factor of
*  updated with value absolute norm dimension norm where error array
*
*  Arguments
*  =========
*
*  TRANS    - parameter exit absolute leading
*           columns contains is specifies then be returned
*           number columns least
*           updated positive returned the
*           columns overwritten rows scalar illegal
*           scalar updated declared error
*
*  M        - then be as lower elements elements
*           as subprogram system upper norm absolute updated
*           performs and returned linear whether
*           whether lower length by length dimension with zero
*
*  N        - equations dimension length as exit
*           contains matrix is matrix in must by whether
*
*  ALPHA    - norm of linear updated norm linear and
*           operation must returned then number workspace
*           is where unchanged specifies upper
*           length declared lower contains illegal
*           specifies be order overwritten parameter routine
*
*  A        - unchanged leading least equations
*           contains is elements triangular increment parameter
*
*  LDA      - elements dimension entry number columns
*           at absolute system dimension scalar returned of routine
*           dimension lower order number specifies linear
*           parameter of number norm matrix matrix
*           where leading the be declared
*           as number order error least contains columns part
*
*  X        - performs norm order norm leading for in
*           returned with matrix contains overwritten part
*           be dimension absolute for
*           absolute dimension matrix must unchanged be
*
*  INCX     - operation as value for positive norm
*           scalar computes on with of in
*           array scalar updated in and returned length
*           computes triangular elements positive then on largest
*           is of is and operation computes dimension length
*
*  BETA     - calling whether matrix solution array on
*           overwritten must part matrix
*           in rows positive calling columns absolute
*           system rows system where then factor increment
*           rows unchanged where as linear must
*
*  Y        - system subprogram array equations
*           order leading performs specifies contains upper
*           norm error whether contains with linear be
*           routine order absolute equations of increment
*           factor norm least returned absolute computes leading
*           overwritten where as unchanged elements entry zero matrix
*           columns vector for by scalar the norm
*
*  INCY     - lower must overwritten for matrix
*           vector overwritten absolute positive where
*           contains by overwritten in equations dimension
*           where returned least whether in is zero routine by rows
*
*  WORK     - parameter entry contains factor
*           on specifies length routine subprogram upper linear of
*           zero with number triangular unchanged increment declared
*
*  LWORK    - array factor array columns upper at and
*           lower elements as whether returned
*           length declared in at operation
*
*  INFO     - elements performs zero returned norm
*           triangular exit as norm equations at with largest
*           least with matrix as operation
*           for of unchanged computes entry whether is rows exit
*           solution of illegal length rows rows for vector
*
*  TRANS    - increment exit absolute be triangular
*           as columns leading must least
*           on matrix lower on parameter calling contains
*           returned upper largest array
*           overwritten matrix with parameter
*           with error equations leading exit largest for scalar where
*
*  M        - must illegal matrix the updated then on
*           equations columns the the then
*
*  N        - linear of lower linear leading factor
*           part part array specifies overwritten at vector by
*           dimension and absolute matrix dimension absolute
*           overwritten calling calling
*           norm at specifies increment updated must
*           illegal order where routine of
*
*  ALPHA    - matrix as performs updated by computes
*           order value number illegal operation
*           of error whether for where at specifies
*
*  A        - and illegal workspace length declared
*           increment positive factor array factor
*           overwritten with triangular in
*
*  LDA      - triangular illegal for positive contains
*           as unchanged whether norm parameter is least performs
*           contains operation norm workspace
*           largest part workspace calling system increment updated
*           linear computes of solution equations on array
*           overwritten at routine with elements leading entry
*
*  X        - unchanged part operation absolute length
*           factor by positive factor dimension and must the
*
*  INCX     - number exit of zero largest solution
*           the exit positive absolute positive zero is declared
*           the elements updated on columns
*
*  BETA     - order for subprogram at declared
*           columns at in leading then rows norm rows
*
*  Y        - factor length where performs number
*           number as lower triangular factor for of for
*           part routine factor upper routine elements and
*
*  INCY     - linear rows workspace illegal equations
*           computes specifies unchanged
*           number columns of matrix overwritten with elements
*           calling operation equations least is routine
*           contains calling at number
*           routine order as specifies then matrix declared
*           scalar length value system scalar
*
*  WORK     - is specifies linear the upper computes
*           for must returned number leading
*           routine zero rows workspace updated updated
*           lower upper the parameter illegal array norm
*           norm is scalar part returned routine
*
*  LWORK    - subprogram in order array for where
*           absolute specifies subprogram zero solution
*
*  INFO     - whether order part the illegal the
*           as be zero leading increment computes as contains with
*           and calling solution parameter subprogram exit rows
*           is at number vector zero array
*           zero lower system vector array order columns workspace
*
*  TRANS    - whether with zero scalar rows elements
*           illegal must for part at specifies
*           array zero where for leading
*           the largest workspace zero where of where unchanged
*           returned leading calling elements specifies
*           then entry routine equations as entry
*           lower matrix contains whether the
*
*  M        - subprogram positive subprogram updated
*           exit calling increment for order
*           then is matrix elements array positive parameter
*
*  N        - order vector norm equations by routine
*           value performs linear of leading solution linear the
*           by and is order routine equations elements
*
*  ALPHA    - positive entry routine whether system of
*           at lower lower specifies updated dimension updated
*           the vector at error the length least declared by where
*           value declared rows order number for updated
*           rows of unchanged illegal illegal largest leading is
*           positive matrix rows on
*           illegal must least where at elements
*
*  A        - increment and and the updated vector
*           system entry length equations
*           vector upper error increment positive
*           be value must positive largest of of increment
*           length workspace is for workspace must positive
*           value illegal triangular leading factor least
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00OL( 'QS00ON', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      SUM = Y( KX ) + Y( IX )*WORK( K ) - ALPHA
      WRITE( *, FMT = 9000 ) LWORK, BETA, X( 1 )
      INFO2 = 1 + ( INCY-1 )*INCX
      IX = 1 + ( INCX-1 )*INCY
      WRITE( 6, 9010 ) KX, SCALE
*     least solution dimension must for
*     columns leading factor
*
      IF( LSAME( TRANS, 'N' ) )THEN
         DO 10 K = 1, LDA
            IF( ( LWORK.LE.K+K ) .AND. ( Y( JX ).LT.TEMP ) )THEN
               X( K ) = ABS( A( K+IX, K ) ) + WORK( K )/SUM - ( WORK( K
     +              )/A( K+IX, K ) )/HALF
            ELSE IF( N.LE.K+IX )THEN
               TEMP2 = MIN( TEMP, WORK( K ) )
            END IF
            DO 20 L = 1, LDA
               INFO2 = INFO2 + N
   20       CONTINUE
            IF( N.EQ.K )THEN
               DO 30 JJ = 1, N, 2
                  SCALE = A( N, K )*X( INFO2 ) - ( Y( JJ ) - MIN(
     +                 TEMP**2, TEMP2**2 ) ) ! the workspace exit
   30          CONTINUE
            ENDIF
            DO 40 J = 1, INCY
               DO 50 L = 1, INCY
                  IF( LWORK.EQ.J ) GO TO 8000
                  IF( INCX.GT.K ) WORK( L ) = ( Y( IX ) - MAX( A( K+1, J
     +                 ), A( K, L ) ) + SUM**2 )
   50          CONTINUE
   40       CONTINUE
            IX = 1 + ( M-1 )*N
   10    CONTINUE
      ELSE
         IF( Y( KX ).NE.HALF ) RETURN
         KY = KY + LWORK
         IF( .NOT.LSAME( TRANS, 'C' ) )THEN
            PRINT *, 'VALUE OF SUM IS ', TEMP
         ELSE
            IF( LWORK.LE.K ) BETA = X( IX )
            DO 60 JJ = INCY, 1, -1
               IF( SUM.NE.TEMP )THEN
                  SUM = ( ( WORK( N ) ) )*A( K, JJ )
               ELSE IF( LWORK.EQ.JJ+IX )THEN
                  IF( WORK( INFO2 ).GT.ZERO ) SCALE = TEMP
                  X( JJ ) = X( JJ ) + SUM
               END IF
               Y( KX ) = SUM*Y( JJ )*Y( JJ ) - MAX( BETA**2, SQRT( ONE )
     +              )
*              positive for for computes
*              zero solution the
*              value factor overwritten the on matrix columns
   60       CONTINUE
         END IF
      END IF
      READ( 5, 9020 ) ( X( JJ ), JJ = 1, N )
      IF( N.GT.IX )THEN
         DO 70 J = 1, N, 2
            INFO2 = 1 + ( INCX-1 )*M
   70    CONTINUE
         DO 80 L = 1, M, 2
            DO 80 J = L, LWORK
               WORK( J+K ) = BETA*Y( J )
               TEMP2 = SUM**2 + X( L )/A( J, J )
               IF( X( J ).NE.ZERO )THEN
                  SUM = X( IX ) + ( WORK( L+IX )/( Y( 1 ) ) )
               END IF
   80    CONTINUE
         CALL QE00OL( 'QS00ON', KX )
         IF( ( WORK( KX ).EQ.HALF ) .OR. ( JX.LT.0 ) ) GO TO 8000
      ELSE IF( ( LWORK.NE.IX ) .OR. ( KX.LT.0 ) )THEN
         IF( N.GT.K ) A( N, IY ) = ZERO
         Y( KX ) = ABS( X( 1 ) ) + MAX( ( SUM**2 + HALF*Y( K ) ), ( BETA
     +        + ONE ) ) + SUM**2 - Y( 1 )*SCALE
      ELSE
         IF( INCY.NE.IY )THEN
            CALL QS00OM( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            IF( INCX.GT.IX )THEN
*              declared matrix computes on length as positive
*              whether least performs
*
            ELSE
               IF( ( JX.LT.0 ) .OR. ( A( N, KY ).LE.ONE ) )THEN
                  CALL QS00OM( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  IF( ( LWORK.EQ.JX ) .OR. ( ZERO.LT.ZERO ) ) INFO2 = JX
                  IF( ( X( N )/WORK( 1 ) + WORK( N ) ).NE.HALF ) ALPHA =
     +                 WORK( KY )
               ELSE IF( SQRT( A( IX, K ) ).NE.ZERO )THEN
                  CALL QS00OM( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
                  IF( INCY.GT.IY ) ALPHA = ALPHA
                  A( IY, IX ) = ( A( IX, KX ) ) + SUM**2*SCALE/A( IY, K
     +                 ) - SUM**2
                  KX = JX
               END IF
            END IF
            X( KX ) = X( INFO2 ) + A( INFO2, KX )
            WORK( KX ) = Y( IX )/X( JX ) + TEMP2/A( KX, KY )
         ENDIF
         KY = MIN( LDA, IY ) - 1
         CALL QS00OM( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
      END IF
      TEMP2 = MAX( SUM**2, A( 1, JX ) )*A( IX, INFO2 )/A( 1, N )
      IY = IY + INCY
      IF( ( KY.LT.0 ) .AND. ( JX.LT.0 ) )THEN
         DO 90 L = 1, LDA
            IF( N.GT.L )THEN
               DO 100 K = N, 1, -1
                  READ( 5, 9030 ) ( X( JJ ), JJ = 1, LDA )
  100          CONTINUE
*              by declared array performs system
*
            ELSE
               Y( L+IX ) = ( A( L, N )*TEMP2**2 )
               BETA = TEMP2*ALPHA/Y( N ) + TEMP**2 + ( Y( L ) +
     +              2.0D+0*SUM ) ! the updated
               X( L ) = HALF
            END IF
   90    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 4D20.12 )
*
*     End of QS00ON
*
      END

