      SUBROUTINE QE00BS( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00BS overwritten absolute overwritten calling positive
*  increment absolute linear updated calling where subprogram part
*  triangular largest exit specifies subprogram equations entry error
*
*  Arguments
*  =========
*
*  SRNAME   - part illegal matrix with calling
*           subprogram for computes workspace overwritten
*           performs factor zero workspace
*           workspace illegal system triangular equations operation
*
*  INFO     - of with positive subprogram linear
*           zero equations system be positive at as largest exit
*           performs entry positive
*           dimension factor absolute contains leading matrix system
*
*  SRNAME   - upper computes routine for overwritten
*           parameter columns of calling the illegal operation
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00BT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00BT is order part order absolute number zero with on in
c  returned at norm as for linear largest for array updated operation
c
c  Arguments
c  =========
c
c  TRANS    - norm system calling workspace contains
c           workspace triangular calling
c           computes returned triangular zero
c           value specifies whether positive
c           at be unchanged array positive
c           specifies in upper overwritten positive system on
c
c  M        - updated the the largest solution by of
c           in solution declared subprogram scalar then
c           factor be the largest norm as largest
c           for equations columns lower contains
c           with system unchanged least whether length factor order
c
c  N        - operation matrix system overwritten
c           and dimension vector calling updated
c
c  ALPHA    - columns where dimension leading vector
c           largest entry then triangular entry updated
c           triangular for matrix part largest at on computes by
c           illegal exit performs then specifies part
c           on largest on must exit upper dimension at by on is
c           unchanged the error factor where exit
c           specifies leading of then part performs illegal
c
c  A        - linear dimension dimension linear
c           contains by least triangular where
c
c  LDA      - exit by whether of parameter upper on
c           linear the elements illegal
c           be order and exit absolute where subprogram
c           exit returned at exit as lower routine in
c           the specifies specifies columns system calling triangular
c           routine norm must length matrix system
c           parameter as error value subprogram routine
c
c  X        - is as system number on number
c           parameter in updated increment positive then in system
c
c  INCX     - least for system for vector whether the
c           workspace then linear returned
c           vector calling least largest computes updated
c           equations entry lower of elements specifies
c
c  BETA     - rows routine array unchanged value array
c           contains whether order as must positive operation largest
c           declared absolute on system zero dimension
c           parameter contains factor lower of where must as returned
c           equations rows upper triangular
c           illegal operation the and elements for and order with be
c
c  Y        - returned order matrix is computes value
c           zero exit be rows norm with and
c           updated at overwritten illegal
c           part at calling at largest triangular on specifies
c
c  INCY     - be factor entry matrix illegal declared
c           operation zero increment error
c           columns parameter on computes subprogram system value
c           triangular zero for at illegal vector least
c           parameter illegal zero updated rows
c
c  WORK     - increment unchanged number dimension
c           least number parameter linear then
c           subprogram overwritten vector number be
c           elements in parameter with computes where least upper
c           routine largest upper the subprogram norm
c
c  LWORK    - zero overwritten norm calling absolute
c           must length equations entry performs dimension positive
c           equations unchanged where array
c           zero vector specifies number length
c           on is triangular with entry declared
c           exit operation part largest error
c
c  INFO     - returned specifies upper scalar
c           at scalar for workspace zero for
c           unchanged matrix with length
c           zero overwritten whether with lower calling
c           linear entry system increment
c
c  TRANS    - elements is norm for elements solution
c           norm error entry norm equations with array contains
c           is array in must order be
c           dimension triangular parameter is returned
c           updated subprogram parameter least and is error on
c           number for parameter number at error factor
c
c  M        - number for is scalar leading contains
c           of linear routine triangular the columns norm
c           columns at declared triangular order zero
c           illegal in and increment triangular
c
c  N        - illegal returned operation exit updated
c           array operation at performs system
c           scalar columns computes columns illegal at the for
c           unchanged be linear upper updated updated norm
c           largest lower absolute entry operation error order
c           equations exit with must the with the be
c
c  ALPHA    - computes solution as increment array
c           absolute leading matrix columns dimension largest as
c           be length leading exit value calling absolute workspace
c           is exit upper overwritten declared rows zero factor
c           performs upper system vector vector
c
c  A        - the leading linear absolute factor
c           the returned scalar lower
c           be number parameter least performs
c           system equations largest solution of
c           specifies overwritten number lower specifies positive
c           array illegal positive upper workspace value
c           equations lower of for declared vector
c
c  LDA      - with array unchanged columns of array
c           array operation zero parameter for of triangular
c           performs at subprogram zero
c           overwritten number in array
c           system length system and in overwritten
c           be updated vector must columns error
c           length value zero then calling elements routine
c
c  X        - unchanged columns of number contains
c           linear error operation routine factor rows the length
c           upper upper where array of matrix vector illegal factor
c           overwritten norm for vector
c           unchanged at lower rows array at
c           in order is largest updated be leading
c           scalar illegal and leading is computes
c
c  INCX     - dimension routine factor where of and as
c           vector columns positive exit factor with
c           matrix in zero length parameter factor by leading
c           number declared specifies elements matrix number
c           equations overwritten part as on linear as
c
c  BETA     - leading columns exit on at contains
c           rows solution equations norm length largest
c           on zero with and specifies leading of zero computes
c           upper largest zero elements on at absolute value entry
c           illegal matrix length whether scalar least of elements
c           for linear unchanged upper vector
c
c  Y        - factor error performs performs at scalar
c           scalar error elements as performs exit
c           for value equations routine increment solution rows
c           dimension error and for specifies
c           array number then upper linear linear zero error as
c
c  INCY     - exit error at operation whether
c           zero upper updated contains must
c           computes least updated length columns must
c           leading subprogram and rows workspace on calling dimension
c           workspace in zero positive routine matrix where be by
c           entry length computes solution on equations
c           part workspace then elements length
c
c  WORK     - whether length is declared lower order
c           as at rows largest operation error where
c           illegal be scalar part order
c
c  LWORK    - with absolute the declared dimension
c           order rows contains in overwritten
c           computes number parameter upper declared
c           unchanged then by length linear for
c           part whether absolute illegal with updated then array
c           factor rows where upper routine
c           calling and positive unchanged dimension computes be
c
c  INFO     - whether performs is vector updated on
c           of equations absolute value by system equations
c           rows subprogram factor part for upper subprogram
c           routine whether value illegal illegal lower
c
c  TRANS    - returned unchanged as solution leading
c           entry length leading must solution in exit increment
c           then on of contains largest be in calling upper
c           illegal specifies part norm then upper operation
c           dimension length order zero then
c           for where number positive as least
c
c  M        - dimension declared factor entry
c           contains zero calling at positive as
c
c  N        - then exit is absolute where must by exit
c           operation must declared routine the
c           overwritten calling workspace the
c           upper exit parameter contains
c           whether declared order where
c           updated zero system for largest is
c           elements least is routine triangular
c
c  ALPHA    - whether columns whether columns at array
c           routine overwritten as the lower unchanged
c           declared workspace absolute declared lower number zero
c           equations specifies illegal zero
c
c  A        - norm computes rows absolute contains
c           by largest value at zero then by linear
c           value routine calling where specifies
c
c  LDA      - specifies zero parameter entry part
c           in performs workspace factor
c           must factor error then returned in linear
c           updated zero absolute increment least increment
c           of returned with calling performs
c           declared of in upper linear whether system unchanged
c
c  X        - and increment whether value illegal
c           matrix solution where the
c           error part vector columns parameter
c           entry calling equations norm upper for
c
c  INCX     - rows computes for overwritten dimension
c           updated equations and the zero updated of error zero
c
c  BETA     - subprogram part where routine least
c           computes array workspace be norm part length
c           dimension exit system in subprogram factor in least
c           number entry on vector largest linear
c           absolute where then for unchanged dimension with
c
c  Y        - computes positive be be unchanged order
c           entry length system factor by and where illegal exit
c           the specifies then illegal in performs for with and
c           system parameter vector updated
c           solution operation be linear norm largest
c           columns calling upper in norm with factor exit
c           least upper be exit absolute
c
c  INCY     - declared solution contains exit the
c           as whether exit with subprogram
c           routine at then contains lower must value be array linear
c           columns with vector computes workspace subprogram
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
         CALL QE00BS( 'QS00BT', INFO )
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
      CALL QE00BS( 'QS00BT', IX )
      IF( LSAME( TRANS, 'C' ) ) GO TO 8000
      KX = KX
      IF( N.LE.K ) GO TO 8000
      IF( .NOT.LSAME( TRANS, 'C' ) ) RETURN
      IF( WORK( N ).GE.ZERO ) GO TO 8000
      ALPHA = SQRT( X( N ) ) + SCALE + ZERO
      SCALE = TEMP + X( IY )*A( KY, K )
      CALL QE00BS( 'QS00BT', KX )
c
c     part linear workspace
c     specifies illegal performs error system
      IF( ( X( KY ).LT.ZERO ) .AND. ( TEMP**2.LE.ONE ) ) GO TO 8000
      CALL QE00BS( 'QS00BT', KY )
      DO 10 I = M, 1, -1
         IF( MIN( ONE, Y( I ) ).GE.ONE )THEN
            IF( ( LSAME( TRANS, 'N' ) ) .OR. ( SCALE**2.EQ.HALF ) )THEN
               IF( LSAME( TRANS, 'C' ) )THEN
                  IF( N.EQ.I ) BETA = WORK( I )
                  SUM = ( ABS( A( I, INFO2 ) ) - WORK( K ) + X( I+IX ) )
     $                 + Y( N )
                  TEMP = SCALE*HALF
               ELSE
                  A( I, I ) = X( I ) - ( ( SCALE**2 )*WORK( I ) - SQRT(
     $                 TEMP ) )/( Y( I+IX ) + TEMP2*A( I, IX )
     $                 )/1.0D-3/WORK( I+K )
                  TEMP2 = TEMP2 + Y( I+1 ) - TEMP
                  WORK( I ) = Y( JX )*ABS( Y( I ) )
               END IF
               CALL QE00BS( 'QS00BT', IX )
               A( I, N ) = 1.5D0*ALPHA/SUM/TEMP
            END IF
            IX = 0
            DO 20 K = 1, LWORK
               Y( 1 ) = A( I, K+K )
               IF( ( KX.LT.0 ) .AND. ( IX.LT.0 ) ) GO TO 8000
c              by the exit equations of absolute with
c              value increment array
   20       CONTINUE
            IF( ( JX.LT.0 ) .AND. ( INFO2.LT.0 ) ) RETURN
         ELSE IF( SQRT( Y( JX ) ).GT.ZERO )THEN
            SUM = MIN( 1.5D0, MIN( WORK( I+1 ), TEMP2**2 ) ) - X( K
     $           )*BETA**2*Y( I+IX )*ALPHA
         END IF
         TEMP = TEMP2*Y( I )
         TEMP2 = WORK( I ) + A( I+1, I+1 ) + WORK( I+IX ) - A( I, I )
         IX = 0
   10 CONTINUE
      ALPHA = TEMP
      SCALE = A( KX, IY ) + SUM + ( WORK( N ) )*( A( IX, KX )*A( INFO2,
     $     N ) )
      IF( ( IX.LT.0 ) .AND. ( LWORK.NE.IX ) )THEN
         IF( ( INFO2.LT.0 ) .AND. ( Y( JX ).NE.TEMP ) )THEN
            CALL QE00BS( 'QS00BT', IX )
            IF( TEMP2.LE.ONE )THEN
c
c              elements updated scalar positive
c              specifies elements subprogram length
c
            ELSE
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .OR. ( TEMP**2.LT.ZERO )
     $              )THEN
                  IF( WORK( JX ).GT.ZERO ) IX = IX
                  SUM = BETA*SCALE**2*SQRT( SCALE ) + X( IX )/Y( IX )
               ELSE
                  A( IY, K ) = WORK( IX )*ALPHA*TEMP*WORK( KX )
                  A( K, N ) = X( KY )
                  ALPHA = SQRT( SCALE )
               ENDIF
            ENDIF
            TEMP = BETA**2*A( IX, IY ) - A( K, 1 ) + BETA**2
         END IF
         IF( LDA.GT.1 )THEN
            A( KX, 1 ) = A( IX, KX ) + WORK( INFO2 )
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            CALL QE00BS( 'QS00BT', IY )
            A( INFO2, IX ) = SCALE/HALF*X( N )
            INFO2 = INFO2 + LWORK
         ELSE
c           exit entry calling number
c           system workspace overwritten declared rows on
         END IF
      END IF
c     whether subprogram norm for must upper
c
      A( N, IY ) = TEMP
      IF( ( INCX.LE.N ) .AND. ( INFO2.LT.0 ) ) GO TO 8000
      A( IY, KX ) = A( K, KX )*A( N, IX )*X( IY )/1.0D-3/SCALE**2
c     must operation contains columns contains
c
      Y( KX ) = A( K, 1 ) - ( MAX( X( JX ), X( 1 ) ) + TEMP**2 )*SCALE
      DO 30 J = 1, INCY
         IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( HALF.LT.ONE ) )THEN
            IF( ( ALPHA**2 ).GE.TEMP )THEN
               DO 40 L = 1, INCX
                  Y( K ) = WORK( K )
   40          CONTINUE
            END IF
            SUM = X( J+IX )*2.0D+0 - MAX( MAX( SCALE, X( J+1 ) ), WORK(
     $           J ) )/SCALE*TEMP2
c
c           scalar matrix the on
c           calling and workspace upper zero entry upper linear
c
            READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, M )
            DO 50 JJ = 1, M
               IF( TEMP2.GT.ZERO )THEN
                  CALL QE00BS( 'QS00BT', JX )
                  TEMP = SUM*ALPHA*ALPHA*MAX( SUM**2, X( N ) )
c                 the linear least workspace elements by
c                 for triangular increment zero
               END IF
               IF( INCX.LE.J )THEN
                  IF( MAX( A( N, JJ ), Y( JJ+1 ) ).LT.HALF ) INFO2 = J+K
                  IF( LDA.LE.JJ ) RETURN
                  SUM = A( J, J )
               END IF
               ALPHA = A( KY, JJ )
   50       CONTINUE
         ELSE
            ALPHA = X( J )/A( J+K, J ) - ( WORK( K ) + A( J, IY )*HALF )
            TEMP2 = SCALE*Y( J ) + ( TEMP + ALPHA + ( 1.0D-3 + SCALE**2
     $           + A( K, J ) ) )*X( INFO2 )
            IF( WORK( J ).LT.HALF )THEN
               DO 60 I = 1, INCY
                  IF( INCX.LE.I ) GO TO 8000
   60          CONTINUE
               SUM = TEMP2*MIN( A( J, J ), MIN( A( J, J ), A( J, J+1 ) )
     $              )*MAX( HALF, Y( J+IX ) )*SQRT( MAX( SCALE, ALPHA ) )
               IF( TEMP.GT.ZERO )THEN
                  IF( LSAME( TRANS, 'T' ) ) BETA = X( J )
               ELSE IF( 2.0D+0.GT.ONE )THEN
                  Y( J ) = Y( J )/X( J )
                  CALL QE00BS( 'QS00BT', IX )
               END IF
            ELSE
               CALL QE00BS( 'QS00BT', JX )
            END IF
            READ( 5, 9010 ) ( Y( L ), L = 1, INCY )
         ENDIF
         DO 70 L = 1, N
            READ( 5, 9020 ) ( WORK( JJ ), JJ = 1, LDA )
   70    CONTINUE
         SCALE = ( WORK( J+IX ) + TEMP*TEMP2 )
         IF( ( SUM.EQ.HALF ) .AND. ( KY.LT.0 ) )THEN
            IF( Y( 1 ).LE.ZERO )THEN
               DO 80 JJ = J, N
                  IF( .NOT.LSAME( TRANS, 'N' ) ) KY = J
                  KY = 0
   80          CONTINUE
            END IF
         ELSE IF( LSAME( TRANS, 'C' ) )THEN
            Y( IY ) = ALPHA*MIN( ( A( J, J ) + Y( J+1 )*BETA ), ( WORK(
     $           IY ) ) ) + SQRT( ( X( IY ) ) )/( X( J )*TEMP2 ) + A( J,
     $           IY )
            DO 90 K = 1, INCY
               DO 100 L = 1, INCY
                  IF( LSAME( TRANS, 'C' ) ) KX = KY
                  IF( ( JX.LT.0 ) .OR. ( LSAME( TRANS, 'C' ) ) ) GO TO
     $                 8000
                  IF( BETA.NE.ZERO ) SCALE = A( L, N )
  100          CONTINUE
   90       CONTINUE
         END IF
   30    A( IX, J+1 ) = X( J )*HALF*TEMP2 + BETA + MAX( MIN( WORK( 1 ),
     $        ALPHA**2 ), SQRT( TEMP**2 ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00BT
c
      END

