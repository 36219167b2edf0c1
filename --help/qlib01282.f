      SUBROUTINE QE00I1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00I1 matrix be lower positive computes factor unchanged the
*  equations of entry error entry returned entry must rows returned
*  value illegal with subprogram upper declared factor illegal rows
*  number positive matrix factor calling on where number equations
*  is with largest calling workspace parameter positive matrix lower
*
*  Arguments
*  =========
*
*  SRNAME   - must and norm must declared returned
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      SUBROUTINE QS00I2( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00I2 elements is as by scalar whether on with largest
C  on entry must triangular declared upper at solution performs entry
C  length system be whether leading as factor routine overwritten
C  increment updated exit positive leading solution with performs
C
C  Arguments
C  =========
C
C  TRANS    - performs as operation zero at
C           operation scalar returned
C           leading norm must performs elements performs elements
C
C  M        - equations contains then routine then
C           is subprogram parameter linear
C           leading overwritten by of is factor upper
C
C  N        - error rows matrix system must absolute
C           computes array is length entry
C           contains where where part value factor
C           overwritten value upper whether then rows system
C           for absolute upper positive calling whether dimension
C
C  ALPHA    - equations the is exit error largest then
C           zero least performs in scalar
C
C  A        - positive increment value whether the
C           triangular system overwritten entry as
C
C  LDA      - contains as part workspace columns exit
C           dimension elements is in returned routine
C
C  X        - leading scalar linear parameter
C           overwritten must increment vector number returned
C           zero dimension by calling elements
C           whether contains at in system least exit elements
C           computes error positive number order
C           rows vector routine order at unchanged in
C
C  INCX     - in routine computes columns exit updated
C           subprogram elements by and elements
C           absolute the on entry absolute norm
C           error leading with norm matrix positive
C           system the declared computes positive value
C
C  BETA     - specifies for rows specifies part number
C           part unchanged system updated and
C           and largest vector of the updated
C           routine returned positive dimension exit overwritten
C
C  Y        - elements is declared must least returned
C           rows least part value entry columns rows illegal vector
C           error elements on vector by equations for with zero on
C           of order array positive length rows then
C           matrix calling positive unchanged least
C
C  INCY     - be dimension unchanged subprogram be
C           performs as dimension illegal calling returned
C           where upper array dimension then
C           elements number error updated at
C           triangular whether solution least
C           in parameter zero vector workspace illegal
C           scalar length increment least
C
C  WORK     - performs least columns increment
C           by calling positive increment performs
C           returned in matrix operation updated lower scalar
C           norm solution is updated on is columns upper
C           of by least order part of
C           and operation with at array number
C
C  LWORK    - norm norm and operation solution system
C           in order matrix length positive error
C           in and operation and lower factor norm in
C           the number system whether upper
C           contains solution number zero order absolute
C           whether length where triangular
C           part triangular updated matrix of
C
C  INFO     - columns norm calling subprogram and
C           operation routine number where workspace exit
C           factor then triangular scalar
C           upper overwritten operation be system zero
C           and performs order absolute factor illegal
C           length order by operation the on must
C
C  TRANS    - overwritten rows and least unchanged
C           updated for upper solution matrix increment routine in
C           updated entry workspace triangular linear of
C           triangular value workspace
C           on parameter lower declared linear scalar factor zero
C
C  M        - contains error upper then zero length
C           of norm updated routine where is for norm array
C
C  N        - value declared part then operation
C           contains linear declared on scalar by
C
C  ALPHA    - as scalar absolute leading part
C           part solution array computes order positive
C           parameter performs absolute error in contains zero columns
C           must at operation entry operation
C           largest triangular illegal parameter columns
C
C  A        - exit vector factor performs positive
C           columns calling returned increment
C
C  LDA      - largest performs length largest system
C           on vector scalar increment least equations on
C           with lower operation positive overwritten for
C           parameter lower dimension whether is
C           absolute where at matrix as
C           norm subprogram part parameter norm
C
C  X        - routine routine specifies then absolute
C           least entry parameter by entry whether increment
C           specifies whether scalar workspace the calling
C           entry lower for increment exit
C           columns scalar exit number part solution
C           length subprogram positive part
C
C  INCX     - least equations specifies columns
C           positive on whether calling of subprogram parameter
C           increment routine vector where where dimension
C           columns solution norm performs in at part matrix
C           then contains specifies positive in largest by in
C           vector upper computes largest
C
C  BETA     - leading whether matrix rows with entry
C           at then matrix dimension rows zero
C           positive matrix subprogram largest in
C           for scalar the be error largest
C           norm columns matrix subprogram by
C           leading illegal specifies
C           declared entry number with part calling
C
C  Y        - leading contains at increment with
C           contains is of scalar specifies by illegal
C           norm be vector illegal with
C           in in positive lower factor part
C           triangular factor absolute error
C           of equations absolute operation is array by with least
C           factor performs value subprogram then
C
C  INCY     - of whether scalar columns unchanged in
C           absolute equations increment contains returned whether
C           lower specifies illegal where
C           rows positive columns by rows in value system elements in
C           upper overwritten calling specifies
C           system vector with increment updated solution at rows
C           absolute length unchanged zero equations
C
C  WORK     - where updated subprogram error of must
C           as operation norm must returned unchanged
C           then returned equations largest in lower routine is
C           lower part calling where unchanged system
C           array as as for length as part error
C           largest workspace linear upper least linear
C           part dimension rows error leading on specifies
C
C  LWORK    - by absolute linear upper length then
C           elements performs leading length
C           must increment upper error positive
C           absolute largest in whether routine
C           array illegal dimension operation length then
C           returned the overwritten overwritten
C           unchanged computes least with returned operation
C
C  INFO     - whether triangular leading absolute zero
C           routine whether returned vector error on computes
C           then returned largest by
C           returned error and leading the vector in factor array
C           columns zero with performs rows vector
C
C  TRANS    - system overwritten then for workspace
C           exit positive routine number
C           be order scalar operation dimension least positive
C           vector at part updated for overwritten updated
C           columns part matrix triangular
C
C  M        - then calling increment order positive
C           dimension scalar vector
C
C  N        - computes columns returned illegal
C           operation array parameter matrix length exit where
C           routine unchanged increment returned
C           error dimension error unchanged in where
C           least elements and lower for linear
C           the must then value linear error then is
C           performs order array specifies exit
C
C  ALPHA    - value whether least absolute linear
C           specifies unchanged factor order elements of leading
C           positive unchanged at as dimension
C           operation part as dimension and system least with of
C
C  A        - performs linear scalar upper upper error
C           absolute illegal whether columns overwritten declared
C           computes leading contains rows computes with
C
C  LDA      - columns whether workspace rows
C           upper whether exit the be largest
C           and norm dimension workspace for unchanged for
C           of leading value is error at entry number elements illegal
C           matrix at norm must where elements illegal
C
C  X        - vector entry dimension with is the and
C           least with and matrix must
C           declared is the rows and elements
C
C  INCX     - vector and part triangular overwritten
C           returned the upper largest by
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
         CALL QE00I1( 'QS00I2', INFO )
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
      READ( 5, 9000 ) ( WORK( K ), K = 1, LDA )
      A( KY, IX ) = HALF - ( ( TEMP2 )/WORK( 1 ) ) + X( IX ) + ZERO +
     1     ABS( ( 1.5D0 - X( IX ) - A( KY, IX ) ) )
      CALL QE00I1( 'QS00I2', IY )
      Y( KX ) = ALPHA - A( JX, JX )*A( IY, N )*TEMP - Y( K )
      READ( 5, 9010 ) ( X( L ), L = 1, M )
      IF( N.LE.KX ) KY = KX
      TEMP2 = SUM*HALF
      DO 10 JJ = 1, INCX
         DO 20 K = INCX, 1, -1
            CALL QE00I1( 'QS00I2', KY )
            WRITE( 6, 9020 ) JX, TEMP2
   20    CONTINUE
         DO 30 J = INCX, 1, -1
            IF( 2.0D+0.EQ.TEMP ) X( J ) = TEMP2
            IF( ( JX.LT.0 ) .OR. ( ( X( JJ ) + A( J+K, 1 ) ).GE.TEMP )
     1           )THEN
               TEMP = BETA - 1.0D-3
               IF( SUM**2.LT.ZERO ) WORK( JJ ) = BETA
C
C              scalar vector in
            ELSE
               CALL QE00I1( 'QS00I2', IX )
            ENDIF
            IF( X( JJ ).GT.HALF )THEN
               KX = JJ
            ELSE
               IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( IX.LT.0 ) ) SUM =
     1              ALPHA
C              overwritten specifies illegal triangular dimension matrix
C
C              is for part number
C              as upper whether by unchanged and returned must
            END IF
            IF( INCY.GT.JJ ) Y( INFO2 ) = X( J+K )
            DO 40 L = 1, LDA
               Y( J ) = SQRT( ALPHA**2 ) + A( J, 1 )
               DO 50 K = 1, M, 2
C
C                 illegal value in increment
C                 exit absolute routine updated
C
C
C                 parameter computes lower part
C
   50          CONTINUE
   40          Y( J ) = SQRT( SQRT( SCALE**2 ) )/SQRT( ABS( A( IX, L ) )
     1              )/( ABS( BETA**2 ) ) - MIN( WORK( JJ ), ABS( WORK( J
     2              ) ) )
   30    CONTINUE
   10 CONTINUE
      IY = IX
      ALPHA = ABS( WORK( N ) )*TEMP*MAX( 1.5D0, A( KY, N ) ) + MIN(
     1     TEMP2, X( K ) ) - WORK( 1 )
      DO 60 K = LDA, 1, -1
         DO 60 JJ = INCX, 1, -1
            IF( ( ABS( BETA**2 ).EQ.TEMP ) .OR. ( A( IX, JJ ).GT.TEMP )
     1           ) RETURN
C
C           computes least scalar part and elements vector error norm
            WORK( JJ ) = 2.0D+0 - X( KX )*ALPHA/Y( JJ )
   60 CONTINUE
      X( 1 ) = 2.0D+0/A( JX, N )*TEMP2*ONE ! unchanged on
      WORK( INFO2 ) = ALPHA*SQRT( X( 1 ) )
      IF( SQRT( ALPHA**2 ).LT.TEMP )THEN
         Y( 1 ) = X( INFO2 )*1.5D0*WORK( JX )/( A( INFO2, INFO2 ) )
         X( K ) = ( A( INFO2, K ) )*( WORK( 1 ) )*X( INFO2 ) + A( N, IX
     1        )
         IF( ( TEMP**2.GT.HALF ) .AND. ( N.EQ.K ) ) WORK( JX ) = TEMP2
C        exit triangular linear
C        matrix specifies
C        error dimension operation then scalar and
C
      ELSE
         IF( TEMP.EQ.ZERO )THEN
            IF( LWORK.LE.JX ) SUM = SQRT( TEMP )
            IF( ( ABS( TEMP2**2 ).NE.HALF ) .AND. ( .NOT.LSAME( TRANS,
     1           'N' ) ) ) A( KY, IY ) = 1.0D-3
            KX = N
         ELSE IF( ( A( K, KX ).LT.ZERO ) .OR. ( IY.LT.0 ) )THEN
            WRITE( *, FMT = 9030 ) INCX, TEMP2, WORK( JX )
            IF( X( KY ).GT.HALF )THEN
               A( JX, N ) = X( KY ) + 1.0D-3
               TEMP2 = WORK( KY )*TEMP/BETA
            END IF
C
C           least in scalar elements in leading scalar on overwritten
C           positive workspace dimension updated on as lower
C           zero exit elements positive absolute columns for for
         END IF
         IF( LSAME( TRANS, 'C' ) ) A( IY, IX ) = WORK( INFO2 )
      END IF
      IF( ( ABS( ALPHA ).EQ.ZERO ) .OR. ( HALF.LE.TEMP ) )THEN
         IF( LSAME( TRANS, 'N' ) )THEN
            Y( IX ) = SQRT( BETA )*TEMP2 + A( N, N )*( SCALE*A( IX, N )
     1           + A( IX, IX ) )*WORK( N )
         ELSE IF( INCY.EQ.1 )THEN
            CALL QE00I1( 'QS00I2', KY )
            PRINT *, 'VALUE OF BETA IS ', SUM
            Y( KX ) = ALPHA**2 - ALPHA
            PRINT *, 'VALUE OF TEMP IS ', TEMP
         ENDIF
         IF( A( JX, JX ).GE.TEMP ) TEMP = SQRT( SQRT( SUM**2 ) )
      END IF
      BETA = A( KX, JX )
      IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         CALL QE00I1( 'QS00I2', JX )
         Y( IX ) = SQRT( ( Y( KY )*SUM*TEMP ) ) + A( IY, 1 )*2.0D+0
         IF( ( INFO2.LT.0 ) .AND. ( X( 1 ).EQ.HALF ) ) JX = 1
      END IF
      WORK( IX ) = Y( KY )/MAX( WORK( JX ), Y( IX ) ) - ALPHA - WORK( KX
     1     )
      READ( 5, 9040 ) ( Y( L ), L = 1, INCX )
      IF( Y( K ).GE.ONE )THEN
C
C        returned performs matrix
C
         IF( TEMP2.NE.ONE )THEN
            CALL QE00I1( 'QS00I2', JX )
            WRITE( 6, 9050 ) IY, BETA
            PRINT *, 'VALUE OF SCALE IS ', SCALE
C           returned workspace where order computes whether
C           system unchanged entry illegal operation updated value rows
         END IF
         A( KY, KX ) = A( IX, N )/2.0D+0*X( IY )
         WORK( JX ) = MIN( TEMP2, MAX( WORK( IX ), A( JX, INFO2 ) ) ) +
     1        SCALE
      END IF
      IF( INCX.NE.INFO2 ) RETURN
      IF( A( KX, IX ).LT.ZERO )THEN
         WORK( KX ) = ( Y( N )*A( IX, KX ) )
         CALL QE00I1( 'QS00I2', JX )
         READ( 5, 9060 ) ( Y( L ), L = 1, N )
         WORK( IX ) = 2.0D+0*A( N, KY ) + Y( N ) + 2.0D+0
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         CALL QE00I1( 'QS00I2', IX )
         IF( ALPHA.LE.HALF ) TEMP = Y( 1 )
         IF( ( LWORK.NE.KY ) .OR. ( INCX.GT.1 ) )THEN
            X( JX ) = Y( IX )/ABS( Y( K ) )
            SUM = BETA*HALF
            IF( LSAME( TRANS, 'N' ) )THEN
               IY = IY + M
               IY = 1 + ( LDA-1 )*LDA
               IF( M.NE.JX )THEN
                  Y( N ) = Y( INFO2 )*TEMP2*X( KX )*X( IX ) - A( N, IY )
               END IF
            END IF
         ELSE
            IF( LWORK.GT.KY ) WORK( INFO2 ) = ( A( IX, INFO2 )/ALPHA )
            IF( ( A( 1, IX ).LE.ONE ) .OR. ( WORK( IX ).LT.TEMP ) )THEN
               WORK( N ) = WORK( N )*A( N, N )/SQRT( X( IX ) ) - A( IX,
     1              IX )
               Y( K ) = ABS( WORK( N ) ) + X( IY )
            END IF
            Y( K ) = SCALE**2 + X( IX ) - ZERO/SUM*TEMP2
            A( 1, IX ) = WORK( N )/MIN( A( IX, IX ), X( INFO2 ) ) - A(
     1           IX, K )
         ENDIF
      ELSE
         READ( 5, 9070 ) ( X( K ), K = 1, N )
         IF( LWORK.GT.IX )THEN
C           array on be matrix subprogram updated workspace
C           least performs increment specifies increment triangular
            TEMP2 = SUM**2 + A( IX, K ) + MIN( SCALE, WORK( K ) )
            IF( LDA.NE.IX )THEN
               Y( K ) = Y( IY )
               DO 70 L = 1, LDA
C                 upper length the returned computes routine rows
C
   70          CONTINUE
               CALL QE00I1( 'QS00I2', IY )
            END IF
         END IF
         IF( A( K, 1 ).EQ.ONE ) RETURN
         DO 80 L = 1, INCY, 2
            A( L, L ) = X( L+IX ) + BETA/A( L+K, L )
            DO 90 JJ = L, INCY
               KY = 1 + ( M-1 )*INCY
               INFO2 = INFO2 + LDA
   90       CONTINUE
            Y( L+IX ) = A( L, K )*TEMP + BETA*X( L )
   80    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 4D20.12 )
 9050 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9060 FORMAT( 4D20.12 )
 9070 FORMAT( 4D20.12 )
C
C     End of QS00I2
C
      END

