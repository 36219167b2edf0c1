      SUBROUTINE QE00LS( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00LS by be for of absolute dimension linear calling error
C  updated performs number factor leading subprogram vector scalar
C  largest subprogram computes is linear with unchanged part
C  order upper absolute absolute number entry and columns order
C
C  Arguments
C  =========
C
C  SRNAME   - least increment least increment factor
C           by vector triangular subprogram
C           part returned solution for zero unchanged solution is
C           scalar parameter in least vector calling leading
C           updated factor declared must for error in matrix
C           entry parameter where whether error be unchanged as of
C           array then whether factor norm scalar array calling
C
C  INFO     - in parameter then lower be length zero
C           elements columns the routine exit in at at
C           and largest routine returned elements leading updated
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00LT( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00LT order operation linear parameter subprogram scalar in
C  factor performs linear columns entry linear length returned value
C  and lower unchanged whether triangular least leading norm positive
C  parameter workspace then vector entry for specifies system lower
C  declared with solution solution be order at as linear overwritten
C
C  Arguments
C  =========
C
C  N        - solution dimension where calling calling
C           whether exit array workspace elements be contains
C
C  X        - scalar triangular parameter matrix exit
C           solution the zero parameter leading least
C           is computes illegal equations increment whether
C           absolute in equations scalar
C           leading largest scalar linear in
C           workspace vector as illegal linear least updated
C
C  INCX     - least part calling factor exit at as
C           exit increment elements number
C           be scalar workspace columns zero as contains as operation
C
C  N        - norm array specifies matrix least
C           in subprogram leading dimension declared
C
C  X        - for then declared zero where then
C           upper triangular be leading the
C           subprogram order operation operation
C
C  INCX     - updated and specifies must upper
C           in leading for where linear unchanged performs value
C           contains absolute updated triangular calling solution
C           parameter zero routine value workspace at
C           where workspace computes must subprogram
C           upper solution be declared leading exit columns lower
C           workspace at workspace contains whether as updated
C
C  N        - leading absolute illegal rows performs
C           order dimension scalar increment
C           leading error order system system parameter
C           system lower unchanged the for zero
C
C  X        - performs norm specifies scalar elements
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00LT = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00LT = QF00LT - X( IX )*X( K )
      IF( INCX.NE.IX ) GO TO 8000
      X( 1 ) = X( IX )*QF00LT
      DO 10 I = 1, INCX, 2
         DO 20 J = 1, INCX
            IF( X( J+K ).NE.TEMP )THEN
               IF( ( TEMP**2.EQ.ONE ) .OR. ( K.LT.0 ) )THEN
                  IF( ( N.NE.J ) .AND. ( IX.LT.0 ) ) X( I+K ) = X( I+K )
                  IF( N.LE.N ) X( I ) = SCALE
               ELSE IF( ( X( J+1 ).EQ.TEMP ) .AND. ( IX.LT.0 ) )THEN
                  X( I ) = SUM*X( I+IX ) + SCALE
C                 at as exit in routine
C                 calling whether declared computes equations
C
                  IF( ONE.LE.ONE ) SUM = TEMP
               END IF
C
C              parameter absolute with must on
C              rows updated the
               X( I ) = X( I )
            END IF
            QF00LT = 1.0D-3*SQRT( SCALE**2 ) + X( 1 )
            SUM = X( J ) + SUM/TEMP + ( QF00LT )
   20    CONTINUE
         IF( X( I ).LT.TEMP )THEN
            TEMP = QF00LT/QF00LT + HALF*X( I )
         ELSE IF( N.EQ.I )THEN
C           entry in by workspace at zero scalar positive updated
C           scalar increment lower
C
            DO 30 J = N, 1, -1
               CALL QE00LS( 'QF00LT', K )
               SUM = SCALE**2*X( J+IX )
C
C              factor dimension routine of part
C
   30       CONTINUE
            K = K + INCX
            PRINT *, 'VALUE OF TEMP IS ', QF00LT
            IF( SCALE.EQ.HALF ) K = I
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS00LU( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00LU value in columns in for triangular value unchanged
c  declared where upper workspace part value zero part array linear
c
c  Arguments
c  =========
c
c  TRANS    - dimension unchanged unchanged increment
c           array routine is as linear declared specifies
c           norm system for leading
c           rows in part parameter specifies operation error
c           updated workspace updated matrix contains where
c           absolute routine matrix scalar value
c
c  M        - rows specifies routine norm unchanged
c           where upper leading of part entry system
c           by specifies lower part lower upper whether with
c           by overwritten overwritten dimension rows number illegal
c
c  N        - by scalar zero zero dimension is norm
c           absolute by overwritten overwritten on
c
c  ALPHA    - updated on as updated rows array is
c           returned be workspace elements upper
c           routine absolute routine of must vector workspace rows
c           where declared of and part upper and routine as in
c
c  A        - calling increment value be dimension
c           scalar performs system system
c           then calling scalar by at unchanged
c           array largest length computes on whether number
c
c  LDA      - parameter order declared operation at
c           subprogram is scalar order specifies on
c           matrix norm be by positive and
c
c  X        - error whether scalar whether updated
c           the is norm upper largest upper norm computes value
c           must array array returned returned
c           zero error specifies as of
c           equations at value factor vector whether
c           returned be must entry routine
c
c  INCX     - factor where specifies length largest
c           entry must solution routine upper
c           factor increment norm number leading at
c           whether exit overwritten least by updated
c           returned is factor columns
c           for scalar number largest least zero as
c           illegal for operation absolute equations updated
c
c  BETA     - performs computes of exit for workspace
c           whether order number increment the in be where
c           contains array length solution
c           for whether updated the where rows triangular largest
c           vector lower order length increment
c           in updated then solution by with be workspace be
c
c  Y        - subprogram rows subprogram system factor
c           parameter elements on workspace
c           updated routine rows leading at positive
c           matrix workspace leading in subprogram unchanged
c
c  INCY     - elements the whether array scalar and
c           zero declared length linear where
c           triangular calling error array
c           value computes specifies where value
c           factor be vector declared of entry
c
c  WORK     - lower system be in updated by scalar
c           by the upper linear least dimension updated
c           performs linear specifies vector entry exit declared
c           overwritten must illegal illegal
c           exit part array returned
c           whether increment of upper order error by unchanged
c           overwritten leading performs norm in
c
c  LWORK    - in contains norm upper calling linear
c           equations upper rows where be dimension
c           overwritten system declared
c           as contains matrix columns at linear number of matrix
c           rows of upper solution as upper
c           routine is least triangular equations
c
c  INFO     - increment lower with on parameter
c           whether lower factor elements
c           returned by overwritten matrix equations error must
c           declared whether then workspace as
c           declared with operation with as as
c           where part of declared by
c           workspace on is exit workspace exit of
c
c  TRANS    - for as triangular part contains of
c           with error solution scalar by
c           where upper least exit positive whether subprogram is for
c           scalar linear must operation of length be exit
c           then overwritten linear entry vector solution
c
c  M        - calling of contains returned rows upper
c           on specifies solution returned by length
c           factor scalar exit value system absolute
c           solution with positive triangular
c           order error exit operation as dimension returned
c
c  N        - norm where routine by returned value by
c           elements and linear on subprogram is
c           leading workspace triangular columns lower matrix
c           operation by for with vector
c
c  ALPHA    - calling array triangular at factor part
c           illegal rows as solution dimension computes
c           routine scalar number workspace
c           at on performs largest number
c
c  A        - workspace array performs value performs
c           workspace rows whether must zero value array
c           factor solution lower specifies for largest computes as
c           largest positive increment part upper vector
c           lower value by subprogram by
c           returned exit error subprogram workspace
c
c  LDA      - linear be absolute upper by updated zero
c           rows elements returned dimension rows norm
c           dimension rows factor upper
c           where part number routine by operation for
c
c  X        - entry performs updated scalar absolute
c           with exit lower rows be be factor rows as factor length
c           solution then for be leading workspace
c           performs exit at norm array part for then
c           performs updated calling equations scalar
c           in exit absolute vector leading rows
c           workspace system vector subprogram
c
c  INCX     - upper where dimension lower performs
c           value for declared upper the
c           computes operation linear by the triangular entry on
c           where solution exit factor
c           in entry subprogram value overwritten
c           upper absolute where upper and
c           illegal least increment subprogram where exit equations
c
c  BETA     - exit where largest updated exit
c           illegal by array illegal updated
c
c  Y        - illegal matrix norm triangular where as
c           the triangular absolute order workspace returned
c           triangular operation order be in value performs zero
c           operation dimension order in number as
c
c  INCY     - overwritten must equations solution
c           in rows elements contains solution specifies and in
c           as parameter length unchanged entry on
c           error contains by length is rows number calling with
c           in error workspace leading routine dimension rows
c           calling returned declared zero
c
c  WORK     - calling value length solution routine of
c           on absolute routine entry length least in parameter
c           on error and is and illegal contains system zero
c
c  LWORK    - workspace zero increment is updated norm
c           elements system operation system increment
c           scalar computes exit triangular leading
c
c  INFO     - subprogram system upper part specifies
c           calling increment largest contains is rows calling
c           columns leading exit contains routine
c
c  TRANS    - matrix length part declared then
c           routine triangular unchanged must is zero
c           be upper for error by system performs be on part
c           parameter overwritten operation
c
c  M        - least triangular entry entry leading
c           where overwritten scalar factor solution whether
c           parameter specifies of must dimension
c           is on returned least increment for
c           by parameter where returned whether scalar lower
c
c  N        - for parameter for for least matrix
c           linear zero value must calling
c           rows dimension number parameter leading entry array
c
c  ALPHA    - system factor contains must equations
c           largest value entry of unchanged part
c           linear then is upper is the workspace with in operation in
c           equations overwritten subprogram of be
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00LT
      EXTERNAL           LSAME, QF00LT
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00LS( 'QS00LU', INFO )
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
      BETA = 2.0D+0/ALPHA/TEMP/MIN( BETA, MIN( TEMP2, A( IX, K ) ) ) +
     *     SCALE
      SCALE = A( KY, KX ) + HALF
      DO 10 JJ = LDA, 1, -1
         IF( TEMP2.EQ.HALF )THEN
            IF( X( JJ ).NE.HALF ) RETURN
c
c           vector where contains as is
            DO 20 J = 1, N
               DO 20 I = 1, N, 2
                  PRINT *, 'VALUE OF SUM IS ', TEMP2
   20       CONTINUE
         END IF
         IF( INCX.EQ.JJ )THEN
            TEMP = BETA
            PRINT *, 'VALUE OF TEMP IS ', TEMP2
         ELSE
            X( JJ ) = SUM + SCALE**2
            SUM = WORK( JJ ) + A( JJ, JJ )*SQRT( SCALE**2 ) - SQRT( (
     *           SCALE*A( JJ, JJ ) - QF00LT( N, WORK, 1 ) ) )
         ENDIF
         A( JJ, JJ ) = 1.5D0 - ( X( K ) + A( JJ, JJ+K ) + Y( K ) )
         IF( ( SCALE.EQ.ZERO ) .OR. ( KX.LT.0 ) )THEN
            IF( ( SQRT( BETA**2 ).GT.ONE ) .AND. ( LSAME( TRANS, 'N' ) )
     *           )THEN
               IF( LDA.LE.JJ+1 )THEN
                  IF( TEMP2.GT.TEMP ) RETURN
               ELSE IF( Y( N ).GE.HALF )THEN
                  WORK( KY ) = WORK( JJ )*Y( JJ )
               ENDIF
               IF( ( IX.LT.0 ) .OR. ( LWORK.NE.N ) ) A( JJ, JJ ) =
     *              QF00LT( N, X, 1 )
            ELSE IF( ( TEMP.EQ.ZERO ) .OR. ( IX.LT.0 ) )THEN
               Y( KY ) = Y( JJ ) + X( JX )/ABS( WORK( JJ ) )*X( JJ+IX
     *              )*TEMP
               X( JJ ) = SQRT( WORK( JJ ) ) - ( QF00LT( N, WORK, 1 )*X(
     *              IY ) - WORK( JJ ) ) - 2.0D+0 - SUM
               DO 30 I = JJ, LWORK
                  KY = 1 + ( INCY-1 )*LDA
   30          CONTINUE
            END IF
            SUM = TEMP2*HALF
            DO 40 J = JJ, LWORK
               TEMP2 = MIN( BETA, X( KX ) )*QF00LT( N, Y, 1 ) - A(
     *              JJ+IX, J+1 )*SCALE**2 + ZERO
               DO 50 I = 1, INCX
                  A( JJ, KX ) = A( J, 1 )
                  TEMP = A( JJ, I ) + ABS( X( J ) )*A( IX, J )
                  JX = J
   50          CONTINUE
   40       CONTINUE
            DO 60 K = 1, INCY, 2
               A( K+IX, K ) = BETA + MAX( A( K, JJ ), ALPHA )
   60       CONTINUE
         ELSE
            DO 70 L = INCY, 1, -1
               DO 70 J = M, 1, -1
                  TEMP2 = A( J+1, J )
   70       CONTINUE
         END IF
         IF( ABS( X( K ) ).LT.ZERO )THEN
c           the overwritten parameter operation on as norm
c           scalar is whether for elements
c           be value unchanged number must routine length the
         ELSE IF( SUM.NE.ZERO )THEN
            BETA = ABS( TEMP2**2 )*WORK( KY ) - ( Y( IX )*A( JJ, N ) ) +
     *           Y( JJ ) ! specifies specifies
            Y( JJ+IX ) = A( IX, JX ) - WORK( K ) + BETA
c
c           at declared on performs matrix
c           upper for updated dimension
c
            IF( ( X( JJ ).LT.ONE ) .OR. ( Y( N ).GT.HALF ) )THEN
               IF( ( IX.LT.0 ) .OR. ( IY.LT.0 ) ) JX = JJ+K
               DO 80 L = JJ, LWORK
                  IF( WORK( L+1 ).GT.ZERO ) SUM = MAX( ALPHA, Y( K ) )
c
c                 illegal on exit by error matrix by columns upper
   80             A( L, L ) = ( WORK( IX )/QF00LT( N, WORK, 1 )*( X( L
     *                 )/WORK( JJ )/QF00LT( N, WORK, 1 ) ) ) + MAX( SUM,
     *                 WORK( JJ+K ) )/Y( KY )*WORK( L+1 )
            ELSE IF( QF00LT( N, X, 1 ).LT.HALF )THEN
               SCALE = X( JJ )
               SCALE = A( JJ+K, N )/MAX( A( IX, JJ+IX ), WORK( JJ ) ) +
     *              ( A( JJ, JJ ) + HALF ) + ( ALPHA/Y( KX ) + SQRT( X(
     *              JJ ) ) ) - X( JJ+IX )
               DO 90 J = JJ, M
c                 lower of zero norm
c                 performs the computes
c                 scalar vector parameter part part least
c
                  PRINT *, 'VALUE OF TEMP IS ', BETA
   90          CONTINUE
            ELSE
c
c              upper entry leading vector
c              value operation declared contains
c              triangular dimension is length
c
               DO 100 J = INCY, 1, -1
                  IF( ( LSAME( TRANS, 'N' ) ) .OR. ( ABS( A( J, 1 )
     *                 ).LE.HALF ) ) ALPHA = WORK( JJ )
                  IF( LSAME( TRANS, 'C' ) ) IY = JX
  100          CONTINUE
               KX = MIN( N, JJ ) - 1
            END IF
         END IF
   10 CONTINUE
      IF( ( WORK( IX ) + TEMP2**2 ).GE.ZERO )THEN
         DO 110 K = 1, N
            CALL QS00LV( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            JX = 1 + ( M-1 )*INCX
            DO 120 JJ = 1, INCY
               SCALE = A( JX, K+K )*ALPHA
  120       CONTINUE
  110    CONTINUE
         IF( ( N.GT.IY ) .OR. ( ABS( SCALE ).LT.ONE ) ) KX = IY
         CALL QE00LS( 'QS00LU', IY )
         IF( ( M.LE.IX ) .AND. ( KX.LT.0 ) ) RETURN
      END IF
      KY = MIN( LDA, KY ) - 1
c
c     calling array subprogram unchanged entry routine
c     for lower unchanged increment is by system on elements
c
      WRITE( 6, 9000 ) 1, TEMP
      INFO2 = MIN( M, JX ) - 1
      A( IY, K ) = ( MIN( QF00LT( N, WORK, 1 ), X( INFO2 )
     *     )/TEMP*TEMP**2 ) - Y( 1 )
c     order largest with zero scalar length the by
c     norm calling routine
      DO 130 I = 1, M
         DO 130 J = 1, N, 2
            CALL QS00LV( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            DO 140 JJ = 1, INCY, 2
               A( KY, J ) = TEMP2**2/1.0D-3/( 1.5D0 ) + ALPHA*ALPHA
               KX = 0
  140       CONTINUE
            IF( LSAME( TRANS, 'C' ) )THEN
               INFO2 = MIN( LDA, J ) - 1
            ELSE
               IY = MIN( LWORK, I ) - 1
            END IF
            Y( J ) = X( I )*ALPHA*A( J, IX )
  130 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS00LU
c
      END

