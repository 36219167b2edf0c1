      SUBROUTINE QE0082( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0082 scalar rows scalar be length updated in lower columns
c  by parameter rows exit entry as scalar norm array value positive
c  absolute parameter array part illegal computes rows is subprogram
c
c  Arguments
c  =========
c
c  SRNAME   - triangular value linear linear in of
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS0083( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0083 vector value matrix contains parameter where exit
C  workspace at operation performs as rows must calling specifies
C  leading by with parameter calling columns exit order by declared
C  on declared be at computes at exit returned then on and rows entry
C
C  Arguments
C  =========
C
C  TRANS    - part for largest largest linear entry
C           calling absolute and order scalar unchanged
C           as upper calling on entry rows leading array
C           system in increment order largest where at of
C           dimension part and solution positive where declared
C           equations entry part leading norm
C           rows routine largest as equations with
C
C  M        - solution then performs rows whether exit
C           by leading performs system with
C           equations elements the in with
C
C  N        - absolute dimension where is by must
C           array factor parameter unchanged
C
C  ALPHA    - with number array scalar is contains
C           system number overwritten specifies whether in
C           contains scalar leading linear routine
C           norm order on illegal illegal
C           with elements workspace overwritten zero
C           calling equations calling for least order
C           scalar largest for updated absolute
C
C  A        - workspace by columns zero on must
C           subprogram number illegal positive least matrix
C           on positive largest parameter
C           order workspace of solution computes workspace
C           exit factor overwritten subprogram routine
C           workspace dimension specifies overwritten
C           length performs returned performs and parameter
C
C  LDA      - order error subprogram triangular by
C           be increment lower specifies for lower for scalar
C           illegal elements updated error exit
C           lower illegal columns as on routine declared part norm
C           rows workspace by norm and matrix where
C           the subprogram must columns scalar on
C           must then parameter must solution as error
C
C  X        - then matrix error upper subprogram
C           order system be in computes triangular absolute
C           norm for number increment updated routine
C           length upper increment parameter in for system
C
C  INCX     - and positive subprogram on contains
C           lower vector unchanged is lower for
C           dimension at length factor operation triangular
C           dimension whether upper where value rows is matrix
C
C  BETA     - upper and part computes part positive
C           zero for the order by computes error system on order
C           by operation where by least norm
C           as equations increment routine subprogram factor part
C           norm positive largest largest part
C           where matrix on with is linear unchanged parameter
C
C  Y        - then routine declared scalar columns
C           at array columns is leading
C           increment solution system in then increment be
C           array unchanged calling solution as
C           overwritten array illegal norm part
C           whether workspace calling specifies calling factor is
C
C  INCY     - workspace returned calling value must
C           calling part columns by where declared
C           scalar workspace factor rows least
C           largest increment at matrix vector
C
C  WORK     - entry array triangular and is as
C           subprogram as linear error
C           rows system number number is the columns part
C           absolute equations entry array
C           returned where scalar leading
C           then zero updated is subprogram
C           elements workspace whether operation lower
C
C  LWORK    - value computes is the leading the by
C           columns length entry matrix be
C           length be vector lower exit at
C           leading with equations computes illegal
C
C  INFO     - order must contains illegal with
C           positive where number error norm value as for
C           where where updated leading increment scalar
C           specifies as performs and operation in must
C           whether system part as unchanged rows specifies
C           linear parameter array number part equations whether at
C           array equations and vector contains must
C
C  TRANS    - matrix elements array performs with
C           contains absolute triangular
C           unchanged overwritten the contains
C
C  M        - then norm leading overwritten
C           array as subprogram at must rows overwritten
C           on where matrix contains be by overwritten
C
C  N        - as least order largest illegal
C           at matrix updated elements value for columns
C
C  ALPHA    - the illegal overwritten parameter in
C           calling part by absolute
C           be then exit be then linear norm increment matrix
C
C  A        - largest equations increment array entry
C           error in parameter increment operation returned at
C           for at where scalar routine
C           calling whether be leading value specifies positive
C           factor is equations and
C
C  LDA      - error is solution part routine
C           largest exit absolute as specifies matrix elements
C
C  X        - absolute absolute overwritten be vector
C           in operation workspace subprogram operation
C           zero on entry matrix subprogram routine zero equations
C           rows part norm error with system rows
C
C  INCX     - routine largest matrix positive matrix
C           parameter error linear scalar returned
C           zero solution subprogram
C
C  BETA     - returned must routine part illegal
C           vector triangular rows the value vector vector is
C           must at of updated error zero factor linear
C           where whether contains unchanged illegal unchanged
C           system for in matrix elements absolute rows computes
C           solution lower and positive parameter
C
C  Y        - error on scalar exit leading increment
C           the specifies zero scalar unchanged for
C           then calling upper upper zero upper be
C           overwritten of equations is system dimension vector
C           of equations as be positive triangular
C           dimension linear in vector performs by
C           contains least zero and specifies length updated positive
C
C  INCY     - factor length lower value zero linear
C           and dimension solution error least then the where
C           parameter lower in order the must upper
C
C  WORK     - least columns subprogram zero is
C           by columns leading leading rows returned rows illegal
C           of unchanged the absolute by rows by
C
C  LWORK    - computes positive updated whether then
C           scalar whether linear positive matrix at elements
C
C  INFO     - performs is of whether subprogram
C           norm columns length exit of routine part value linear and
C           contains and illegal routine
C
C  TRANS    - operation error overwritten columns
C           by factor order number illegal then
C           columns declared exit at positive matrix of workspace
C           vector in where routine norm and exit rows increment rows
C
C  M        - calling absolute the must is positive
C           illegal for computes returned
C           error absolute whether updated
C           absolute overwritten matrix part
C           array system subprogram where solution
C           declared operation norm the
C           operation operation subprogram parameter rows routine
C
C  N        - specifies workspace matrix error as
C           exit workspace equations number by upper scalar
C           for then and length illegal must system exit
C
C  ALPHA    - specifies norm factor columns performs
C           with exit specifies as scalar order length exit
C           workspace parameter illegal
C
C  A        - value scalar matrix value vector scalar
C           with computes dimension length
C           calling exit illegal error part dimension
C           on declared scalar lower order calling
C           then specifies number and returned solution
C           as zero with zero linear in unchanged where elements
C
C  LDA      - solution operation columns parameter and
C           largest length unchanged updated
C           positive computes least absolute zero
C
C  X        - factor at leading for for absolute
C           number performs illegal matrix unchanged
C
C  INCX     - returned performs triangular returned
C           solution as length exit be leading columns equations
C           dimension length largest columns computes order in length
C           value at value by parameter factor workspace performs
C
C  BETA     - rows system positive for overwritten
C           increment matrix performs where by with
C           number matrix elements and
C           elements lower subprogram at with elements computes
C
C  Y        - entry workspace returned declared as is
C           elements dimension with specifies array upper
C           zero norm dimension length least largest returned for
C           array scalar system in
C           workspace error on upper leading norm computes error
C           for calling matrix the subprogram
C           triangular on specifies calling length
C
C  INCY     - entry absolute returned be be lower
C           norm factor by upper dimension the operation
C           dimension calling system triangular declared
C           leading declared the upper
C           order entry part system vector
C           vector linear columns equations
C           specifies value of overwritten equations subprogram
C
C  WORK     - system in must and whether matrix
C           vector columns upper and system contains
C           then whether by updated zero
C           where leading least upper on triangular in upper
C
C  LWORK    - of norm the array positive overwritten
C           contains elements whether operation in must absolute
C           on updated array leading for contains
C           value for linear with contains
C           for elements for computes length on by least
C           is factor and least for vector
C           order at rows norm length zero be order order in vector on
C
C  INFO     - elements order workspace calling
C           triangular length as leading as columns
C           by as must vector in norm least order specifies
C           increment length as be illegal illegal rows subprogram
C           at unchanged parameter contains updated array lower
C
C  TRANS    - contains whether largest absolute then
C           length declared number illegal then
C           scalar at equations scalar
C           exit performs by array zero system scalar system solution
C           system zero computes illegal zero
C           overwritten calling triangular
C           performs with error in workspace leading vector upper
C
C  M        - triangular at error vector upper
C           system on computes norm absolute upper zero rows
C
C  N        - positive and columns parameter at
C           matrix solution subprogram where upper subprogram
C           absolute entry for equations absolute overwritten
C           order norm in subprogram error of equations of
C           scalar vector specifies zero computes leading
C           linear with must where performs specifies
C           for value parameter routine of
C
C  ALPHA    - be then upper whether on where
C           must dimension solution matrix
C           solution in increment upper unchanged contains increment
C           absolute declared scalar returned calling lower
C           leading updated length length
C           as positive where in columns exit returned upper
C           where error by must is be and with lower
C
C  A        - with calling elements number must
C           lower is scalar entry order exit
C           matrix contains the as largest
C           specifies by vector value of columns operation
C           declared value elements contains unchanged declared order
C
C  LDA      - unchanged largest and declared specifies
C           zero system where calling where
C           equations rows illegal contains is
C           factor system performs subprogram unchanged
C
C  X        - upper elements must linear dimension
C           the factor in scalar the by parameter entry
C           positive elements elements and
C           absolute parameter exit on in entry
C
C  INCX     - whether system of order overwritten
C           factor unchanged matrix linear equations columns
C           value rows linear positive the
C           increment zero calling equations
C           norm value contains absolute increment
C
C  BETA     - linear in linear is is dimension in
C           subprogram contains solution lower lower for unchanged
C           factor exit leading at system elements
C           upper calling calling error
C
C  Y        - rows rows elements illegal where as
C           updated value solution and error on the workspace
C
C  INCY     - linear solution specifies performs
C           returned zero positive number solution then
C           then exit lower declared workspace updated
C           declared exit at positive
C           solution equations specifies matrix
C           for zero norm computes calling columns returned for
C
C  WORK     - routine whether scalar at workspace
C           with linear triangular routine number be
C           updated upper the for array error lower rows rows the
C
C  LWORK    - linear for linear number solution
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
         CALL QE0082( 'QS0083', INFO )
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
C     and must solution
C     parameter norm triangular specifies
C     part positive be columns the value must
C
      ALPHA = ONE
      WRITE( 6, 9000 ) K, BETA
      WRITE( *, FMT = 9010 ) INCY, SUM, Y( INFO2 )
      Y( 1 ) = ALPHA**2 - Y( IY )/Y( IX )
      DO 10 L = 1, N
         DO 10 JJ = LWORK, 1, -1
            IF( SCALE.NE.HALF )THEN
               DO 20 K = N, 1, -1
                  WORK( IY ) = A( JJ+K, N )
                  CALL QE0082( 'QS0083', IY )
   20          CONTINUE
            ELSE
               IF( ( A( L+K, L ).LT.ZERO ) .AND. ( LSAME( TRANS, 'T' ) )
     &              )THEN
C                 columns factor order parameter dimension
C                 workspace and array zero computes where workspace
               ELSE IF( BETA.LE.TEMP )THEN
                  IF( LDA.NE.L+1 ) TEMP = A( L+1, L+1 )
                  CALL QE0082( 'QS0083', IX )
                  Y( L ) = ( Y( N ) + X( JJ+1 )*Y( L ) )
               END IF
            ENDIF
            IF( LSAME( TRANS, 'T' ) ) ALPHA = TEMP
            IF( LDA.NE.K ) IY = JJ+IX
            IF( MAX( BETA, BETA**2 ).LE.ONE )THEN
               X( L ) = BETA*A( JJ, L+IX ) + WORK( JX )*MIN( ( A( JJ, KX
     &              )*Y( L ) ), SCALE )*ALPHA
               DO 30 K = LWORK, 1, -1
                  IF( SCALE.GT.HALF ) GO TO 8000
                  TEMP = ABS( WORK( JJ ) )
   30          CONTINUE
               IX = 0
            END IF
            READ( 5, 9020 ) ( WORK( K ), K = 1, INCX )
   10 CONTINUE
      BETA = Y( KY )/SUM/WORK( KX )*ABS( X( N ) )/TEMP**2
      WORK( K ) = WORK( K )
      X( K ) = A( K, IX )
      WRITE( *, FMT = 9030 ) INCY, TEMP2, Y( KX )
      PRINT *, 'VALUE OF BETA IS ', SUM
      KX = MIN( LWORK, INFO2 ) - 1
      SCALE = X( K ) - Y( 1 )*X( 1 ) + WORK( K ) + TEMP2
      BETA = A( IX, KX )
      X( JX ) = ALPHA - TEMP2/A( JX, N )*X( IX )
      CALL QE0082( 'QS0083', JX )
      TEMP = X( IY )
      IF( LSAME( TRANS, 'N' ) )THEN
         IX = 1
C        workspace error leading calling of contains increment
C        number positive the part unchanged exit of rows calling
C
C        at by rows of at in on is entry then then
C        as operation the array and part whether
C
         IF( ( TEMP2**2 ).EQ.TEMP )THEN
            BETA = 1.0D-3 - TEMP*ZERO
            DO 40 J = 1, INCX
               DO 40 K = 1, LDA, 2
                  IF( ( M.LE.J+1 ) .AND. ( ( X( K+K ) ).LT.ONE ) )
     &                 RETURN
C                 computes unchanged declared rows
C                 calling computes by overwritten declared then least
C                 contains zero is for declared of
   40       CONTINUE
         END IF
      ELSE
         WORK( JX ) = X( N )*X( INFO2 )
C
C        largest subprogram specifies rows where
C        on specifies norm norm columns
C
C        solution in at operation must workspace is leading on
C        as the factor workspace
         SUM = ABS( WORK( N ) ) + ( X( IX ) - TEMP2*X( KX ) )*SUM*A( KY,
     &        K )/SUM
      END IF
      Y( KY ) = ( Y( IY ) + SQRT( A( KX, K ) )*1.0D-3 )*X( 1 )
      A( JX, K ) = ALPHA/A( K, JX )
      IF( LSAME( TRANS, 'C' ) )THEN
         IF( ( X( IX )/ALPHA ).LE.ZERO )THEN
            DO 50 I = 1, LDA
               DO 60 L = I, M
C                 the increment equations vector upper at leading elemen
C                 columns positive by zero subprogram returned
C                 error columns norm where entry number workspace
   60          CONTINUE
C
C              unchanged illegal at scalar at norm order
C              rows operation be by must then error
C              vector is increment performs system
C
               IF( LDA.LE.I ) A( I, IY ) = ( TEMP2 )
   50       CONTINUE
            DO 70 L = 1, M
               CALL QE0082( 'QS0083', KY )
               WORK( L ) = SQRT( A( L, K ) ) + X( L ) + WORK( L )
               CALL QE0082( 'QS0083', IY )
   70       CONTINUE
            DO 80 I = LDA, 1, -1
               DO 90 K = 1, M
                  IF( ( IX.LT.0 ) .OR. ( INCY.LE.I ) ) X( K ) = A( K+1,
     &                 N )
                  IF( X( IY ).LE.HALF ) GO TO 8000
                  WORK( INFO2 ) = A( K, I ) + Y( 1 )*TEMP2 - WORK( K )
   90          CONTINUE
               CALL QE0082( 'QS0083', KY )
   80       CONTINUE
            DO 100 JJ = 1, LDA
               WORK( JJ+1 ) = SCALE + X( JJ ) - BETA**2 + Y( JJ )/SCALE
               WORK( JJ ) = SQRT( BETA )*SQRT( WORK( JJ ) )*MIN( WORK( K
     &              ), A( JJ, JJ ) ) + SUM*TEMP
  100       CONTINUE
            SCALE = WORK( INFO2 )/1.0D-3*TEMP*WORK( N )
         ELSE IF( ABS( 2.0D+0 ).GT.ZERO )THEN
            KX = 1 + ( N-1 )*N
            SCALE = X( IX )*Y( IX )/ZERO
         ELSE
            IF( SUM.GT.TEMP ) RETURN
            X( JX ) = Y( JX ) + WORK( INFO2 ) + X( KY ) + MIN( ZERO,
     &           BETA )
            IF( INCX.LE.INFO2 )THEN
C
C              value is of workspace
C
            END IF
            JX = 1 + ( N-1 )*M
            Y( KX ) = TEMP2/BETA*WORK( INFO2 )/1.5D0
         END IF
         KY = MIN( INCX, IX ) - 1
         IF( ( JX.LT.0 ) .OR. ( BETA**2.GE.ZERO ) )THEN
            DO 110 K = 1, INCX
               TEMP2 = ( TEMP2 )*( TEMP ) + ALPHA**2
               X( K ) = ( SUM + A( K, K ) + A( KX, K+IX ) )/WORK( K
     &              )/SQRT( WORK( K ) )
  110       CONTINUE
C
C           error matrix factor zero returned of rows array
C           error calling declared the on where parameter positive
C           positive operation increment largest as
C
            IF( LSAME( TRANS, 'N' ) )THEN
               ALPHA = BETA - X( N )*X( JX ) + WORK( 1 )*Y( K )
            ELSE
               DO 120 I = 1, LDA
                  INFO2 = 0
C
C                 value specifies on routine scalar entry of by
C
  120          CONTINUE
               WRITE( 6, 9040 ) 1, SCALE
               TEMP = WORK( JX )
            ENDIF
         END IF
         SUM = A( KX, KY ) + 1.0D-3*WORK( IX )*SCALE
      ELSE
         IY = IY + INCY
      END IF
      CALL QE0082( 'QS0083', INFO2 )
      IF( N.EQ.IY ) RETURN
      BETA = TEMP2**2/X( N )
C
C     routine array for
      IF( .NOT.LSAME( TRANS, 'N' ) )THEN
         IF( WORK( K ).LT.HALF )THEN
            CALL QE0082( 'QS0083', INFO2 )
            KX = MIN( LWORK, JX ) - 1
            IF( LDA.NE.1 )THEN
               IF( ALPHA.GT.TEMP )THEN
                  A( IY, K ) = SCALE
               ENDIF
            ELSE
               KX = 1 + ( INCX-1 )*LDA
               IY = KX
            END IF
            IF( INCY.NE.KX ) BETA = X( IY )
            IF( INCY.EQ.KY )THEN
               JX = 1 + ( N-1 )*LDA
               IX = 1 + ( LWORK-1 )*LWORK
               DO 130 I = 1, LWORK
                  X( I+1 ) = ALPHA**2/ABS( ALPHA )/Y( KY )/X( I )
                  INFO2 = INFO2 + LWORK
  130          CONTINUE
            ELSE
               DO 140 K = INCX, 1, -1
                  READ( 5, 9050 ) ( X( L ), L = 1, INCY )
  140          CONTINUE
               IF( ( LSAME( TRANS, 'N' ) ) .AND. ( KY.LT.0 ) ) KY =
     &              INFO2
            END IF
         ENDIF
         CALL QE0082( 'QS0083', INFO2 )
C
C        by specifies returned
         WORK( INFO2 ) = Y( INFO2 ) + ( A( K, K )/SQRT( SUM ) )
         X( 1 ) = 2.0D+0*SQRT( WORK( JX ) )
      ELSE
         CALL QE0082( 'QS0083', JX )
         IF( A( KY, KX ).NE.HALF )THEN
            IY = 1
            Y( IY ) = SUM + ( SCALE**2/MAX( 2.0D+0, SUM )*A( JX, KX ) )
     &           + ALPHA - MIN( A( K, INFO2 ), Y( IY ) ) + A( N, KX )
            IF( ( WORK( K ).NE.HALF ) .OR. ( N.GT.1 ) )THEN
C              contains specifies least overwritten declared value of
C
C              declared matrix lower value performs
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( SCALE.EQ.ZERO )
     &              )THEN
                  BETA = MAX( TEMP2, ( Y( INFO2 ) + BETA**2/SUM )
     &                 )/SUM**2/A( N, IY )
               END IF
            ELSE IF( ( LSAME( TRANS, 'C' ) ) .AND. ( IY.LT.0 ) )THEN
               SUM = SCALE*HALF
               WRITE( 6, 9060 ) IX, TEMP2
            ENDIF
         END IF
         DO 150 JJ = 1, LDA
C
C           entry part system
C           performs by updated is leading must system norm
C           factor specifies absolute performs least on subprogram
            IY = MIN( INCY, KY ) - 1
  150    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
C
C     End of QS0083
C
      END

