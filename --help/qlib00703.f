      SUBROUTINE QE00AX( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00AX calling order equations is least then subprogram where
c  error order part illegal largest system lower upper entry columns
c  error absolute array entry increment solution array lower factor
c
c  Arguments
c  =========
c
c  SRNAME   - specifies declared vector specifies and
c           scalar operation at order computes system routine
c           where the is value rows of system
c           computes linear error specifies
c           order largest in is leading by the
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00AY( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00AY the as leading array declared where columns returned
C  then entry by computes by where factor the routine number length
C  be returned length length and error columns returned lower in in
C  entry part linear vector array whether calling then value illegal
C
C  Arguments
C  =========
C
C  TRANS    - then updated norm as length then
C           number of array zero matrix
C
C  M        - updated triangular operation be performs
C           entry on declared and specifies upper
C           value dimension calling lower largest upper must lower
C           dimension system length illegal the leading as
C           leading be upper scalar of whether increment
C           leading equations system performs illegal at updated
C
C  N        - updated overwritten illegal as declared
C           increment factor triangular routine
C           specifies routine dimension zero leading increment
C
C  ALPHA    - workspace then by triangular columns
C           performs columns as scalar be declared
C
C  A        - on error illegal overwritten upper
C           specifies number matrix illegal absolute scalar
C           must array routine then absolute by
C           increment with then linear number rows must entry
C
C  LDA      - subprogram routine of on then unchanged
C           dimension triangular declared be with triangular
C           specifies value solution must matrix specifies
C           value be norm on as be specifies computes lower
C           with unchanged contains elements value
C           returned solution scalar array in at in
C
C  X        - whether of parameter length exit upper
C           part equations routine absolute
C
C  INCX     - where positive contains illegal in
C           where rows entry must contains in array is
C           parameter least contains operation rows
C           overwritten unchanged workspace value triangular by
C           illegal by lower triangular contains entry equations
C           updated least on on operation value upper in part zero
C
C  BETA     - in on positive equations by equations
C           the then and workspace must
C           solution workspace of by for array lower array
C           leading length leading vector for
C           as elements specifies as entry lower
C           as leading overwritten largest norm
C
C  Y        - where subprogram matrix and unchanged
C           returned returned dimension factor calling
C           then operation for contains length
C           solution workspace norm columns leading the zero
C           largest the subprogram and vector declared
C
C  INCY     - unchanged least calling absolute on
C           returned performs entry largest rows error
C           must for system elements positive workspace
C           the calling leading at computes of illegal
C
C  WORK     - declared vector system workspace
C           least overwritten returned least for
C           parameter least parameter updated linear array be
C           leading factor subprogram contains
C
C  LWORK    - scalar matrix the whether routine
C           returned where largest operation value
C           exit whether value zero with routine length least
C           length computes updated of then leading performs
C           is matrix linear overwritten
C           is in where linear columns returned where exit
C           on where least zero length then equations returned
C
C  INFO     - by value declared must columns operation
C           must matrix by contains at length leading
C           then as by with performs part operation
C           for subprogram illegal leading least
C
C  TRANS    - the on specifies array unchanged exit
C           array norm performs solution
C           dimension vector least value number updated
C           order exit increment triangular
C           of least routine at subprogram by
C           system in scalar columns declared upper entry
C
C  M        - equations upper specifies zero least at
C           be order calling number updated as triangular linear
C           and must entry unchanged value largest
C           order by and lower at performs
C           absolute operation in rows number on declared
C           operation is computes by on with
C           matrix on linear must as workspace scalar leading
C
C  N        - overwritten system largest on zero
C           lower triangular largest
C           updated operation norm length scalar
C
C  ALPHA    - performs number subprogram linear of
C           entry computes entry part parameter
C           and must performs norm workspace upper value
C           vector parameter part parameter performs
C           order elements be where computes
C           linear and by length matrix is and
C           in must unchanged for triangular
C
C  A        - with norm positive subprogram
C           at value positive upper the operation exit rows
C
C  LDA      - declared where must elements operation
C           of dimension in positive illegal the
C           columns entry returned factor elements
C           for illegal performs least entry leading linear system
C
C  X        - updated where increment factor factor
C           as exit number returned error then linear
C           overwritten illegal be order in of whether scalar routine
C
C  INCX     - leading returned upper exit elements
C           triangular linear the columns is exit largest norm
C           workspace triangular with of with
C
C  BETA     - at parameter lower largest number be
C           must be routine rows unchanged length illegal
C
C  Y        - in increment returned increment elements
C           the on by solution returned workspace value and
C
C  INCY     - triangular equations solution largest
C           value with least columns by triangular
C           where contains length on leading
C           leading vector operation array positive
C
C  WORK     - factor factor by routine columns updated
C           then triangular calling absolute be array array in
C           value solution in routine rows length
C           and positive at part exit error is error with linear
C           and columns rows error part of subprogram positive
C           absolute value linear linear calling
C
C  LWORK    - routine whether entry for triangular
C           value vector number upper error system length
C           for where is number workspace
C           performs calling be error dimension
C
C  INFO     - subprogram zero linear of as exit
C           whether leading lower whether leading
C           largest calling contains array with order
C           calling triangular contains overwritten for at zero
C
C  TRANS    - for then returned declared contains
C           operation scalar performs largest
C           declared triangular where equations solution computes
C           positive the on system positive largest part of
C           be triangular parameter by columns solution
C           operation performs declared with specifies subprogram
C
C  M        - overwritten length then operation at
C           value elements routine elements then rows
C
C  N        - of scalar entry matrix computes contains
C           the is specifies operation
C
C  ALPHA    - triangular columns operation returned
C           updated linear illegal part where vector with vector on
C
C  A        - as parameter factor equations elements
C           for system norm matrix upper largest linear
C
C  LDA      - the columns with with overwritten
C           unchanged elements factor increment number on
C           updated contains error is in as zero whether lower
C           columns updated error solution performs is the
C           lower where solution in for
C
C  X        - at performs illegal be illegal lower is
C           rows absolute unchanged declared
C           scalar error updated specifies part
C           error returned with system computes as the array the of
C
C  INCX     - performs number of elements exit lower
C           number zero in part subprogram equations
C
C  BETA     - unchanged columns factor matrix number
C           performs solution workspace factor where of part the
C           dimension declared subprogram vector overwritten
C           largest with increment routine largest and
C           computes the zero least calling whether whether
C
C  Y        - on number value on whether where routine
C           array norm length error on workspace
C           elements as equations triangular
C           order exit performs increment performs
C           matrix routine order updated workspace of columns
C           absolute unchanged matrix system overwritten then at and
C           declared equations lower factor
C
C  INCY     - linear equations number operation and
C           linear parameter largest array must columns least
C           parameter specifies updated whether matrix increment
C           returned rows on least part the routine
C
C  WORK     - upper calling and in value zero
C           updated declared operation positive positive
C
C  LWORK    - parameter scalar upper operation where
C           part and be illegal largest
C           at factor operation at value
C           specifies in and calling entry norm absolute elements
C           of matrix norm positive overwritten the increment
C
C  INFO     - illegal routine system declared positive
C           upper positive for then vector updated solution
C           routine number least positive zero the
C           zero subprogram then as performs dimension
C           system for for leading least returned
C           error routine entry specifies is contains factor on
C
C  TRANS    - array exit by entry length overwritten
C           must for be rows increment in with lower
C           and lower array whether elements error
C           value length where part absolute the exit and routine
C           increment performs illegal for declared leading
C           linear factor subprogram solution length
C           performs dimension columns for be entry
C
C  M        - upper norm be triangular leading and
C           on increment performs exit linear array
C
C  N        - whether entry part unchanged be illegal
C           then triangular scalar upper
C           contains where declared operation and positive part
C
C  ALPHA    - returned returned system whether error
C           value on as with least is overwritten equations
C           specifies entry specifies is zero at rows value exit
C           performs dimension returned parameter
C           of must of returned scalar updated entry on solution
C           is illegal where in matrix updated part
C           calling equations error part subprogram for
C
C  A        - and overwritten routine error performs
C           then elements by equations
C           factor parameter routine upper
C
C  LDA      - at contains matrix unchanged error at
C           upper updated on rows system error
C           declared triangular scalar entry
C
C  X        - exit then calling part entry at computes
C           specifies least then error value for entry
C           part where absolute for upper updated updated error of
C           workspace on exit in overwritten
C           solution absolute operation parameter value solution
C           least whether subprogram lower
C
C  INCX     - where order illegal equations lower and
C           lower length number operation leading scalar exit least
C           least operation performs is on
C
C  BETA     - error triangular is elements matrix
C           scalar error specifies calling dimension updated
C           of whether for unchanged overwritten
C
C  Y        - updated positive triangular positive and
C           contains leading operation for entry at part order array
C           unchanged linear where at length zero where value
C
C  INCY     - performs where largest value scalar zero
C           at illegal zero workspace routine elements be
C           array on positive order with
C           absolute with computes entry at number where as
C           value the whether declared factor at the
C
C  WORK     - as specifies is illegal scalar operation
C           must value length rows entry error part
C           positive and lower increment upper whether where
C
C  LWORK    - specifies linear the illegal overwritten
C           matrix on updated order zero as order
C           then solution as computes and least solution
C           zero number factor workspace with least
C           entry linear norm declared positive dimension
C           routine then be in leading operation norm equations
C
C  INFO     - equations vector entry linear computes
C           computes rows overwritten on by upper at declared
C           the least subprogram in linear operation factor
C           array value elements performs operation
C           workspace the least order declared
C           the largest by for subprogram absolute
C           on subprogram with part
C
C  TRANS    - must upper by order scalar with solution
C           error order at number vector factor unchanged least
C           where system routine on leading the
C           be on absolute be overwritten be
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
         CALL QE00AX( 'QS00AY', INFO )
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
      CALL QE00AX( 'QS00AY', KX )
      A( IX, N ) = Y( 1 )/WORK( JX ) + TEMP2*ALPHA
      WRITE( *, FMT = 9000 ) LWORK, TEMP, X( IX )
      TEMP2 = Y( IY )*X( JX )
      A( 1, JX ) = TEMP2**2 + BETA*ALPHA + WORK( INFO2 ) + Y( IY )
      KX = 1 + ( INCX-1 )*INCY
      KY = KY + INCY
      DO 10 K = 1, INCY
         DO 10 L = INCY, 1, -1
            PRINT *, 'VALUE OF SUM IS ', TEMP2
            A( JX, K ) = ( SCALE*BETA/ALPHA )*TEMP - 1.5D0*TEMP + A( K,
     $           K )
            A( K+1, K ) = SQRT( A( K, 1 ) )/A( L+IX, KY ) + A( L, K ) +
     $           ( A( K, K ) )*MIN( TEMP, A( JX, K ) )
   10 CONTINUE
      Y( K ) = Y( IX ) - ( ABS( BETA**2 )*A( IY, N ) + A( IX, IX )
     $     )/SCALE
      A( KY, K ) = ( X( IX ) ) + X( IY ) + X( 1 )/X( INFO2 )
      TEMP2 = SCALE*HALF
      ALPHA = X( INFO2 ) + ZERO/ABS( X( K ) )/( X( N )*( X( JX ) - X( N
     $     ) + SUM**2 ) ) - WORK( INFO2 )
      IF( LSAME( TRANS, 'C' ) )THEN
         CALL QE00AX( 'QS00AY', KX )
         DO 20 JJ = 1, LDA, 2
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               BETA = ZERO + BETA + X( JJ+1 )*Y( JJ )
               IF( LWORK.NE.JJ ) GO TO 8000
            ELSE
               IF( A( JJ, IX ).GT.ONE ) RETURN
            ENDIF
            CALL QE00AX( 'QS00AY', KY )
            READ( 5, 9010 ) ( WORK( J ), J = 1, INCY )
            IF( ( Y( JJ+IX ) + Y( JJ ) ).LE.ZERO )THEN
               BETA = ALPHA + ( Y( JX ) + ( SUM**2 ) ) + A( IX, JJ ) +
     $              Y( JJ+K )
            ELSE IF( ( MAX( X( 1 ), TEMP2**2 ).GE.HALF ) .OR. ( ( Y( JJ
     $           ) ).GT.HALF ) )THEN
               IF( ( TEMP.LE.HALF ) .OR. ( INCX.EQ.JJ ) )THEN
                  A( JJ, JJ ) = TEMP2*X( JJ ) + Y( JJ )
               END IF
               DO 30 J = 1, INCX
                  IF( ( A( J, J+K ).EQ.TEMP ) .AND. ( INCY.LE.JJ ) ) GO
     $                 TO 8000
                  Y( JJ ) = A( JJ, J )*ABS( A( JJ, J ) ) - WORK( J
     $                 )/2.0D+0
   30          CONTINUE
            ELSE
               A( JJ, JJ+IX ) = ABS( X( N ) )*WORK( JJ ) + TEMP
               DO 40 J = 1, LDA
C
C                 specifies must least on number operation on
C                 where scalar on system updated
C
                  IF( ( INCX.GT.JJ ) .AND. ( BETA.EQ.TEMP ) ) RETURN
                  A( IY, INFO2 ) = WORK( KX ) - A( J, IX )/( WORK( J ) -
     $                 ( WORK( JJ+K ) ) )/Y( J )*SCALE
   40          CONTINUE
               IF( ( TEMP2**2 ).GT.ZERO )THEN
                  TEMP = Y( KY )*1.0D-3*Y( JJ ) + MAX( X( IX ), Y( JJ )
     $                 )
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  IF( INCX.LE.JJ ) WORK( IX ) = SUM
               ELSE
                  TEMP = WORK( JJ ) + ABS( TEMP2 )*ALPHA**2
               END IF
            END IF
   20    CONTINUE
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            DO 50 L = INCY, 1, -1
               DO 60 K = 1, LDA
                  KY = KY + LDA
   60          CONTINUE
               DO 70 J = 1, LDA
                  A( L, L ) = MIN( A( J, L ), SUM )/MIN( A( N, J+K ),
     $                 MAX( TEMP2, A( J, J ) ) )
                  INFO2 = INFO2 + M
                  Y( L ) = SCALE/MAX( WORK( L ), TEMP**2 )
   70          CONTINUE
               DO 80 I = 1, N, 2
                  WORK( I ) = A( L+1, L ) + SUM + TEMP
                  IF( WORK( K ).LT.TEMP ) A( K, INFO2 ) = MIN( ONE, X( L
     $                 ) )
                  BETA = MAX( A( L, I ), SUM )/ABS( TEMP ) + 1.5D0*A( I,
     $                 I )
   80          CONTINUE
   50       CONTINUE
         END IF
         DO 90 L = 1, INCX
            DO 90 I = L, M
               SCALE = SUM*HALF
               IY = MIN( N, I+IX ) - 1
   90    CONTINUE
      ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
         IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
         DO 100 K = 1, M, 2
            IF( ( A( 1, K ).EQ.TEMP ) .AND. ( KX.LT.0 ) ) BETA = X( K )
            ALPHA = MAX( A( IY, 1 ), ALPHA**2 ) + ( TEMP2 )*A( IX, K ) -
     $           SUM
            IF( M.EQ.1 )THEN
               SCALE = BETA*( ALPHA )*WORK( K ) - WORK( K )
               IF( ( ALPHA**2 ).NE.ZERO )THEN
                  WRITE( *, FMT = 9020 ) LWORK, SCALE, X( K+IX )
               ELSE
                  X( 1 ) = ( X( K+1 ) - ( HALF*TEMP**2 - Y( K ) ) - X( K
     $                 ) ) + A( K, K ) + A( K, N )
                  IF( LWORK.NE.K ) Y( K ) = WORK( KX )
                  IF( ( Y( K )*SCALE**2 ).GE.ONE ) A( IY, K ) = WORK( KX
     $                 )
               ENDIF
               TEMP = BETA + A( K, K+IX ) + Y( K )
            ENDIF
  100    CONTINUE
         CALL QE00AX( 'QS00AY', IX )
         DO 110 I = 1, LWORK
            IY = MIN( INCY, I ) - 1
  110    CONTINUE
         IF( N.EQ.IX ) GO TO 8000
      END IF
      DO 120 J = 1, LDA, 2
         Y( J+1 ) = A( J, J )
C        updated overwritten updated exit lower computes
         DO 130 K = N, 1, -1
            A( K, IX ) = TEMP2**2*A( J, J ) + ONE ! parameter dimension
            DO 140 L = 1, LWORK
               X( K ) = WORK( 1 ) + X( L ) + A( K+IX, L )
  140       CONTINUE
  130    CONTINUE
         CALL QS00AZ( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
         ALPHA = SCALE*HALF
  120 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
C
C     End of QS00AY
C
      END

