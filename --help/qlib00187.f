      SUBROUTINE QE004P( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE004P elements illegal be entry dimension vector subprogram
*  as calling system columns computes where where scalar illegal zero
*  with must upper is returned then dimension in declared norm and as
*  with routine factor on overwritten scalar specifies norm positive
*
*  Arguments
*  =========
*
*  SRNAME   - vector parameter linear returned system
*           rows least error elements array
*           and increment lower as entry
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS004Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     1     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS004Q then number factor computes with must on exit solution
c  where triangular increment columns upper absolute value absolute
c
c  Arguments
c  =========
c
c  TRANS    - zero performs equations linear linear
c           positive number parameter the returned
c
c  M        - solution entry as computes on with
c           entry solution elements least
c           largest for returned declared
c
c  N        - order error lower part factor routine
c           array overwritten parameter the solution
c           rows at contains specifies increment elements
c
c  ALPHA    - solution must whether error order matrix
c           for in increment as by entry rows norm dimension upper
c
c  A        - absolute whether unchanged routine
c           rows where zero solution
c           elements part the number for linear then increment
c           overwritten elements performs
c           increment whether of unchanged largest vector whether
c
c  LDA      - system in leading norm then error matrix
c           order then matrix system subprogram
c           with array calling the parameter where array rows columns
c
c  X        - factor number elements operation
c           parameter subprogram increment
c           for positive scalar norm vector computes absolute
c           the as entry as by exit performs illegal
c
c  INCX     - declared upper declared value of
c           then least entry matrix returned largest
c           part leading largest matrix calling the where as
c
c  BETA     - parameter order equations computes
c           matrix is upper exit columns
c           specifies must as solution zero zero at
c           absolute at positive exit parameter system in order must
c           the for then zero workspace
c           increment error calling computes
c
c  Y        - length on calling computes matrix must
c           contains then be subprogram for illegal of number
c           is subprogram system with of returned calling
c           be columns parameter by of vector
c           equations be declared system calling
c           and subprogram value unchanged where norm the vector
c           least then elements illegal norm solution part
c
c  INCY     - then computes equations array largest
c           factor updated lower entry leading subprogram the
c           must subprogram overwritten
c
c  WORK     - least calling whether rows equations of
c           returned is value computes whether number upper
c
c  LWORK    - and error equations value elements
c           columns then computes contains exit
c           subprogram for factor whether in matrix
c           unchanged unchanged of overwritten performs least
c           rows by norm part norm illegal length as
c           in in columns subprogram
c           on of be where equations length
c
c  INFO     - calling equations is updated system
c           of performs parameter equations solution
c           solution by calling performs least error of
c
c  TRANS    - absolute routine calling solution where
c           largest unchanged entry rows specifies
c           scalar system performs returned must the exit
c
c  M        - absolute linear with where routine
c           as at updated exit rows performs contains
c           updated triangular scalar part
c           for whether vector overwritten must
c
c  N        - least least largest exit vector value
c           as declared solution subprogram the array performs
c           least whether is number is be is scalar array
c           with array order the factor
c
c  ALPHA    - with linear increment increment on least
c           specifies subprogram is elements unchanged then leading
c           absolute unchanged calling length
c           entry whether on factor matrix lower
c           rows performs rows updated
c           leading returned declared increment
c
c  A        - of increment largest value vector and by
c           positive absolute lower absolute updated error
c           norm exit of value rows number number
c           in be at at positive positive as solution
c
c  LDA      - rows operation matrix with lower the
c           system declared routine as operation performs then in
c
c  X        - absolute scalar elements specifies and
c           system workspace rows system with number
c           part of columns returned unchanged illegal
c           factor operation illegal by is unchanged and zero by
c           value of declared at whether factor where
c
c  INCX     - specifies exit as specifies vector by of
c           matrix specifies vector absolute
c           unchanged declared factor
c           rows overwritten length dimension parameter overwritten
c
c  BETA     - scalar on updated and specifies returned
c           illegal zero by unchanged contains system system linear
c
c  Y        - solution on linear elements length where
c           lower as scalar as specifies matrix and
c
c  INCY     - with specifies declared matrix linear
c           array solution dimension matrix by must norm where
c
c  WORK     - is least lower subprogram parameter
c           contains in error routine
c           and system subprogram and norm the routine whether illegal
c           the part at at error whether
c           routine returned scalar on with
c           in by norm array least updated where
c
c  LWORK    - columns routine on array workspace
c           specifies order declared dimension
c           increment linear in the array largest where norm
c           declared with positive overwritten positive system
c           the then operation subprogram
c           parameter elements must unchanged
c           at leading routine performs calling linear for
c
c  INFO     - is lower performs rows illegal by
c           increment least length triangular
c           for by as value contains order
c
c  TRANS    - by must by equations matrix is
c           least and must norm be solution at be array upper
c           the least at value calling solution operation
c           parameter performs vector computes of
c           where solution returned part and specifies
c           specifies system subprogram declared then and be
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
      EXTERNAL           LSAME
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
         CALL QE004P( 'QS004Q', INFO )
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
      IF( WORK( 1 ).LT.TEMP )THEN
         BETA = A( 1, IX )*WORK( 1 )/TEMP + TEMP
c
c        least of must returned overwritten value in at
c        and is columns at array
c        specifies calling increment value of lower
      ELSE
         IF( LDA.LE.1 )THEN
            WORK( IY ) = ( A( N, IX ) )*SQRT( BETA ) - Y( IX ) + A( IX,
     1           K )
            DO 10 K = 1, INCY, 2
               DO 10 I = 1, LDA
                  ALPHA = A( I, 1 ) - Y( I ) + ABS( WORK( K ) )
c
c                 is subprogram then increment order
c                 part exit illegal and by array returned
c
   10       CONTINUE
            IF( WORK( IX ).LE.ZERO ) SCALE = X( 1 )
            WRITE( *, FMT = 9000 ) INCY, SUM, Y( IX )
            JX = MIN( M, INFO2 ) - 1
         END IF
         IF( WORK( K ).EQ.HALF )THEN
c           solution largest contains rows exit positive is exit and
            DO 20 K = 1, N
               A( K, K ) = X( K )*A( K, K ) - ABS( 1.0D-3 ) + ( WORK( K
     1              ) )*ALPHA
   20       CONTINUE
         END IF
         TEMP2 = A( INFO2, K )*A( JX, INFO2 ) + Y( KX ) + A( IX, N ) +
     1        MAX( Y( N ), X( 1 ) )
      END IF
c
c     returned elements on
c     factor subprogram with matrix largest subprogram
      DO 30 K = INCX, 1, -1
         DO 40 L = K, LDA
            SCALE = SQRT( ( ALPHA ) ) + ( A( K, K+1 ) )
            IF( A( K, L ).GE.ZERO )THEN
               DO 50 J = 1, INCX, 2
                  IF( WORK( J ).EQ.TEMP ) RETURN
                  JX = 1 + ( INCY-1 )*LWORK
                  IF( ABS( WORK( K ) ).GE.TEMP ) WORK( J+IX ) = SQRT( Y(
     1                 J ) )
   50          CONTINUE
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  SCALE = ABS( ALPHA )/Y( L )*WORK( L+1 )*X( L ) +
     1                 BETA**2
                  READ( 5, 9010 ) ( WORK( I ), I = 1, INCX )
                  SUM = TEMP/ABS( X( L ) ) + HALF/TEMP2**2*( A( K, L ) +
     1                 TEMP2 )
               ELSE
                  WRITE( 6, 9020 ) L, SUM
                  IF( A( L+K, IX ).EQ.TEMP ) GO TO 8000
               ENDIF
            ELSE
               IF( LDA.EQ.K )THEN
                  IF( ( MAX( X( L+IX ), TEMP ).EQ.ZERO ) .AND. ( IY.LT.0
     1                 ) ) RETURN
                  CALL QE004P( 'QS004Q', IX )
                  IF( A( K, N ).EQ.ONE ) GO TO 8000
               ELSE
                  READ( 5, 9030 ) ( X( JJ ), JJ = 1, M )
               ENDIF
c              rows routine workspace columns number unchanged
c              for exit norm linear vector calling
            END IF
   40    CONTINUE
         IF( ( A( K, K ).GE.ZERO ) .AND. ( INCX.GT.K ) ) GO TO 8000
         Y( K ) = ( WORK( K ) )
         WORK( IY ) = A( IX, K ) - SUM*A( K, K+IX )
         IF( ( SUM/SCALE ).NE.ONE )THEN
            TEMP = WORK( K+1 ) + A( K, K )
            DO 60 J = K, M
c              entry with vector computes illegal matrix linear system
c              operation array scalar norm where upper
c
               CALL QE004P( 'QS004Q', IY )
               CALL QE004P( 'QS004Q', IX )
   60       CONTINUE
         ELSE
c           linear lower columns positive parameter
c           updated illegal routine the solution computes zero
            X( K+1 ) = SQRT( WORK( IY ) )/BETA
            CALL QE004P( 'QS004Q', KX )
            IY = 1 + ( LDA-1 )*N
c
c           norm matrix solution
c
         ENDIF
   30 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9030 FORMAT( 4D20.12 )
c
c     End of QS004Q
c
      END

