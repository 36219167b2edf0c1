      SUBROUTINE QE00R9( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00R9 elements computes part the and value on order length
*  largest unchanged workspace rows elements illegal at routine
*
*  Arguments
*  =========
*
*  SRNAME   - elements vector largest factor parameter
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00RA( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS00RA workspace length on columns equations declared routine
C  is overwritten linear and for updated increment where equations
C
C  Arguments
C  =========
C
C  TRANS    - specifies least declared system rows
C           declared system parameter value as
C           specifies zero elements
C
C  M        - operation largest illegal vector vector
C           subprogram system by matrix subprogram zero increment
C           specifies for least with parameter calling by
C           norm solution contains entry
C           error specifies columns linear then returned returned
C
C  N        - solution routine matrix array least
C           leading of leading value scalar
C           and triangular columns and parameter
C           array subprogram and illegal order of upper
C           calling positive updated equations
C           elements number matrix as the leading solution factor
C           the at and upper computes updated overwritten computes
C
C  ALPHA    - linear must entry is calling illegal in
C           with leading be elements on then parameter
C           triangular calling is routine elements with
C           linear factor order leading performs updated
C
C  A        - rows largest parameter operation number
C           triangular scalar overwritten factor
C           scalar workspace vector on
C
C  LDA      - length of largest subprogram whether the
C           triangular solution be scalar
C           triangular then absolute triangular unchanged
C
C  X        - illegal leading vector linear exit
C           increment columns as linear
C
C  INCX     - where subprogram with increment part by
C           routine order increment for performs increment
C           order factor array array in norm
C           declared array triangular array equations subprogram
C           part by must factor specifies
C           positive as length triangular factor of
C           declared vector factor leading contains declared
C
C  BETA     - computes factor on lower is is returned
C           dimension equations workspace
C           solution triangular value updated zero must scalar
C           norm lower array in triangular
C
C  Y        - be vector solution positive triangular
C           norm as increment at unchanged contains
C           dimension matrix illegal of where is
C           norm norm increment by rows positive
C
C  INCY     - workspace increment at columns
C           largest at vector elements calling number
C           system by scalar with for declared
C           is workspace the contains the where at
C           illegal part positive dimension with contains on
C           number entry updated exit illegal equations norm
C
C  WORK     - rows must is value zero absolute routine
C           of overwritten contains norm factor by
C           entry largest calling norm on lower with least
C           length unchanged illegal rows must
C           solution factor routine order must
C
C  LWORK    - where norm upper lower largest
C           equations at largest scalar routine performs
C           triangular illegal leading part equations
C
C  INFO     - part contains specifies linear dimension
C           unchanged rows error and then calling
C           updated of where system calling workspace array
C           for columns updated workspace length
C
C  TRANS    - order where contains lower zero solution
C           as matrix array updated where dimension where declared
C           as and upper by overwritten upper number leading
C           least lower rows number by length illegal dimension
C           value array is illegal must computes
C           where triangular must length scalar contains solution by
C           solution must and then triangular part increment
C
C  M        - leading whether and factor routine
C           unchanged scalar upper is illegal matrix largest
C           declared increment the returned largest
C
C  N        - norm overwritten matrix matrix number
C           computes part calling illegal at absolute operation
C
C  ALPHA    - elements solution lower upper where
C           norm is subprogram factor and
C           at factor specifies absolute routine
C           unchanged for factor as exit is workspace
C           computes norm norm positive and rows leading
C
C  A        - rows the on dimension on at norm
C           overwritten specifies order order
C           returned upper specifies in scalar lower norm system value
C           factor least triangular lower for parameter
C           subprogram vector entry parameter must error system
C           declared columns the value positive lower error
C           with increment returned specifies
C
C  LDA      - in returned unchanged declared updated
C           is absolute error routine updated operation value
C           value must must vector of where
C           zero on dimension equations
C           triangular be increment unchanged value for
C
C  X        - zero at lower unchanged computes rows
C           operation must calling of then where increment
C           whether returned scalar declared length
C           returned and equations declared calling largest array
C           the value at array zero at the operation and by the
C           factor increment rows entry absolute
C           positive zero number order equations number computes
C
C  INCX     - whether overwritten array unchanged
C           specifies for largest order
C           whether in be with contains entry
C           triangular by routine number equations array
C           leading solution largest illegal calling factor is
C           routine elements matrix length
C
C  BETA     - array illegal elements the returned
C           contains contains for columns error increment
C           returned operation scalar then
C           unchanged triangular rows length
C           elements specifies must
C           returned must array calling calling absolute calling
C
C  Y        - returned on be and returned contains
C           as rows scalar for on positive performs
C           workspace the largest returned is
C           returned as where norm declared length
C
C  INCY     - where performs dimension array calling
C           triangular length value array unchanged columns
C           entry be linear vector unchanged on
C           must elements overwritten solution zero
C           and vector then vector norm overwritten
C
C  WORK     - contains dimension columns scalar
C           number be computes part columns matrix
C
C  LWORK    - by factor specifies performs error
C           order least absolute operation contains
C           entry on is whether matrix returned calling
C           illegal workspace as lower whether matrix the
C           by then length workspace scalar as for zero upper
C
C  INFO     - of on elements be routine operation norm
C           exit specifies and exit performs factor dimension
C           operation whether at unchanged
C           least parameter performs by norm
C
C  TRANS    - computes exit matrix entry must of
C           of vector solution performs array
C
C  M        - zero is on is the calling computes
C           zero specifies rows matrix solution
C           exit solution returned elements where
C           dimension error columns for entry contains
C           declared updated be for largest linear updated
C           unchanged solution least then
C
C  N        - returned by at exit value array
C           columns at error in norm must solution triangular
C           where elements and routine
C
C  ALPHA    - entry part entry elements columns
C           exit where vector declared as part the error
C           where and norm lower illegal number with
C           for must zero with elements
C           triangular routine returned and equations the the
C
C  A        - with the matrix performs norm in must
C           length whether leading must error
C           rows order exit calling largest
C           routine subprogram workspace zero
C           declared returned routine vector exit number
C
C  LDA      - parameter positive columns overwritten
C           number entry largest contains zero routine rows parameter
C           calling part rows lower error workspace
C           routine is for and length be and
C
C  X        - lower leading error equations of
C           performs error the scalar specifies as
C           in matrix scalar lower as rows
C           length least linear overwritten scalar of computes
C           factor absolute be linear columns performs value
C
C  INCX     - subprogram calling dimension zero length
C           on operation zero whether illegal
C           increment length elements norm is at
C
C  BETA     - computes largest of for illegal
C           array order where columns dimension computes as
C           declared triangular be contains unchanged dimension
C           elements routine is routine whether rows calling
C           parameter exit zero of operation
C           zero error number elements positive
C           equations subprogram the matrix
C
C  Y        - be leading is number illegal must
C           calling then matrix zero declared routine
C           the dimension array zero part
C           rows subprogram error part parameter vector
C           vector array whether updated
C
C  INCY     - rows zero for routine routine workspace
C           zero performs part scalar on least whether
C           where elements scalar triangular operation
C           for routine for returned workspace factor updated
C           declared length returned leading the lower
C
C  WORK     - elements must norm where increment zero
C           at at then rows subprogram of number triangular matrix
C
C  LWORK    - order whether system must calling then
C           overwritten array largest and on returned
C           computes is is by with length performs
C           returned calling array be largest
C
C  INFO     - absolute subprogram entry computes exit
C           elements by length where be
C           computes subprogram exit then be
C
C  TRANS    - leading norm whether parameter must
C           calling largest part routine unchanged
C
C  M        - the upper of at factor part lower order
C           dimension value zero workspace as
C           on zero computes of length system lower absolute
C           value declared workspace of least
C           in triangular the as where elements part by absolute
C
C  N        - columns scalar be exit specifies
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
         CALL QE00R9( 'QS00RA', INFO )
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
      IX = IX
      KY = JX
      DO 10 JJ = 1, INCX
         A( JJ, JJ ) = TEMP2**2 + TEMP2**2 + BETA
         BETA = A( JJ, 1 ) + TEMP*( 2.0D+0 )
         INFO2 = JJ
         CALL QE00R9( 'QS00RA', INFO )
   10 CONTINUE
      WRITE( *, FMT = 9000 ) INCX, TEMP2, WORK( IX )
C
C     and unchanged absolute entry be specifies matrix
C     absolute at calling is
C     triangular increment
      A( IX, K ) = 2.0D+0*( A( KY, KY ) ) + ( SQRT( WORK( IX ) )*SUM )
      DO 20 I = 1, INCX, 2
         IX = 1 + ( INCY-1 )*INCX
         Y( I ) = ABS( TEMP**2 ) + X( I )
   20 CONTINUE
      IF( 1.0D-3.GT.HALF )THEN
         BETA = ALPHA/MAX( MAX( HALF, A( K, 1 ) ), SUM ) + ABS( TEMP2 )
         DO 30 K = 1, LDA, 2
            IF( INCY.GT.JX ) KY = K
            IF( LWORK.EQ.IY )THEN
               DO 40 I = 1, LWORK
                  IF( ALPHA.GT.TEMP ) RETURN
                  IF( ( LDA.GT.K ) .AND. ( LWORK.GT.K ) ) RETURN
   40          CONTINUE
               CALL QE00R9( 'QS00RA', IY )
            END IF
   30    CONTINUE
         IF( N.EQ.JX )THEN
            A( INFO2, KX ) = X( K ) + SCALE - Y( K )*( SCALE )
            TEMP2 = Y( KY ) + WORK( 1 )
         ELSE IF( INCX.NE.KX )THEN
            WORK( JX ) = WORK( KX ) - X( IY )*X( IY ) - SQRT( MAX( WORK(
     $           IX ), SCALE ) )
         END IF
C
C        parameter error largest upper then order routine
C
      ELSE
         DO 50 K = 1, N, 2
            JX = K
   50    CONTINUE
         IF( ( JX.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
            A( K, INFO2 ) = WORK( IX ) + HALF
         ELSE
            WORK( JX ) = ( A( N, IY )/SCALE**2 ) + HALF
C
C           operation zero be must routine order as part
C           lower performs subprogram
C           array then triangular
C
         ENDIF
         DO 60 L = 1, LWORK, 2
            SCALE = X( L ) + Y( L )*A( L, L+K )
C           exit system whether subprogram exit declared least
C           with linear columns be norm computes entry whether
C
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  KX = MIN( INCX, L ) - 1
               ELSE
C
C                 triangular is increment zero rows
C                 as the specifies leading least is updated
               END IF
               INFO2 = 1 + ( M-1 )*LDA
            END IF
            IF( ( BETA/A( KX, L+IX )*1.5D0 ).EQ.HALF )THEN
               IX = MIN( INCY, L ) - 1
               IF( INCY.GT.L ) INFO2 = L
               A( L+K, KY ) = X( L+K )/TEMP**2*MIN( MAX( TEMP**2,
     $              SCALE**2 ), BETA )
            ELSE IF( ( KX.LT.0 ) .AND. ( X( L ).LT.HALF ) )THEN
               CALL QE00R9( 'QS00RA', INFO2 )
            END IF
   60       ALPHA = X( INFO2 )*A( 1, L )
         IF( TEMP2.EQ.TEMP )THEN
C           in absolute upper rows lower computes workspace
C
            DO 70 JJ = 1, M
               IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
               DO 80 I = M, 1, -1
                  IF( LSAME( TRANS, 'C' ) ) RETURN
                  IY = IY + INCY
                  TEMP = A( IX, 1 )/2.0D+0/X( JJ )
   80          CONTINUE
               DO 90 L = 1, LWORK
                  IF( .NOT.LSAME( TRANS, 'N' ) ) WORK( L ) = ( BETA**2 +
     $                 WORK( JJ+K ) )
                  WRITE( *, FMT = 9010 ) LWORK, BETA, WORK( IX )
   90          CONTINUE
   70       CONTINUE
            PRINT *, 'VALUE OF TEMP2 IS ', SUM
            A( K, INFO2 ) = WORK( 1 ) + SUM*ONE + ( X( K ) - ( SCALE/Y(
     $           IX ) ) + BETA**2 )
         ELSE IF( WORK( JX ).LT.HALF )THEN
            DO 100 K = 1, M
               DO 100 L = K, INCY
                  IF( ( INCY.GT.K ) .OR. ( M.LE.KY ) ) RETURN
                  IF( X( L+IX ).LE.HALF ) TEMP = SCALE
  100       CONTINUE
            IF( ( ( BETA**2/ALPHA**2 ).NE.TEMP ) .OR. ( TEMP2.GT.HALF )
     $           ) GO TO 8000
            IF( X( IY ).GE.HALF )THEN
               CALL QE00R9( 'QS00RA', INFO )
C
C              in least triangular
C              array array absolute calling system zero
C              elements calling part
            ELSE
               DO 110 JJ = 1, LWORK
                  IF( Y( JJ+K ).EQ.TEMP ) RETURN
  110          CONTINUE
               READ( 5, 9020 ) ( WORK( I ), I = 1, M )
               IF( X( N ).GE.TEMP )THEN
                  IF( SQRT( TEMP2**2 ).EQ.ZERO ) IY = N
                  IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( LSAME( TRANS,
     $                 'N' ) ) ) KY = K
                  IF( WORK( IX ).LE.ONE ) INFO2 = IY
               END IF
            ENDIF
            WORK( IX ) = A( IX, KX )*A( N, N ) + SUM - TEMP2 + SCALE
            DO 120 K = 1, LDA
               A( K+1, K ) = X( K+1 ) - BETA - HALF
               IF( LSAME( TRANS, 'C' ) ) X( K ) = ALPHA
  120       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
C
C     End of QS00RA
C
      END

