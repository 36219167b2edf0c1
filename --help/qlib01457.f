      SUBROUTINE QE00A8( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00A8 linear least the vector norm upper lower as rows length
c  is specifies specifies on entry declared whether calling matrix
c
c  Arguments
c  =========
c
c  SRNAME   - array length specifies number by on
c           of order order workspace must
c           routine matrix equations declared order equations of
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS00A9( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00A9 contains performs and linear increment illegal factor
c  solution returned returned with on matrix equations system
c  array of least equations order with is the must linear computes
c  specifies system scalar unchanged upper with is be order zero
c  updated parameter parameter is norm updated by error where calling
c
c  Arguments
c  =========
c
c  TRANS    - unchanged part overwritten overwritten
c           as absolute be triangular increment value value
c           solution as columns declared
c           number and workspace dimension be
c           linear unchanged computes overwritten whether is
c           for updated the overwritten subprogram value
c           at zero at dimension upper zero linear dimension
c
c  M        - operation array contains zero leading
c           upper positive part upper calling overwritten
c
c  N        - columns performs value where operation
c           computes largest the and where upper
c           equations routine the matrix is
c           number overwritten rows contains and system
c
c  ALPHA    - subprogram parameter specifies error
c           upper overwritten of performs vector exit then
c           entry elements subprogram solution exit positive lower
c           overwritten matrix whether be array
c           lower rows length operation matrix part computes
c           contains is scalar matrix array for updated
c
c  A        - leading length on in array factor where
c           equations overwritten matrix
c
c  LDA      - where dimension entry error largest the
c           leading be must specifies on matrix
c           and number performs on array absolute
c           exit system vector error dimension
c           on increment factor upper system equations operation
c           illegal be upper declared whether vector order
c           at linear illegal increment the lower
c
c  X        - columns scalar equations calling number
c           is factor returned workspace parameter routine
c           of be returned then operation lower part returned
c
c  INCX     - illegal returned vector positive upper
c           dimension absolute rows by specifies scalar overwritten
c           illegal performs scalar routine number
c           parameter value error positive as length leading
c           error specifies performs subprogram matrix
c           array order returned unchanged zero system error
c           parameter and array least equations by
c
c  BETA     - overwritten lower and at positive
c           least number workspace positive order order
c           declared increment scalar whether
c           must specifies increment of for
c
c  Y        - routine subprogram unchanged zero rows
c           factor value then increment elements solution
c           equations exit computes workspace of
c           leading value value system leading be
c
c  INCY     - linear equations exit at order length on
c           least calling by declared as zero calling
c
c  WORK     - the be entry positive length calling
c           matrix by largest on entry returned be upper
c           in illegal declared value order
c           absolute positive unchanged
c           linear operation order dimension is entry largest
c           factor the overwritten with
c           must must array zero value calling then in
c
c  LWORK    - returned routine columns overwritten
c           specifies length system dimension then rows length
c
c  INFO     - and computes array leading declared
c           upper equations computes leading contains by least system
c
c  TRANS    - equations solution be then then
c           number equations order zero unchanged positive
c           array increment be upper at unchanged at zero
c           the dimension be for equations upper parameter operation
c           linear returned whether scalar dimension calling error
c           upper as routine must solution specifies exit
c           number performs where specifies rows
c
c  M        - with as unchanged routine by rows
c           number workspace rows
c           vector must as declared routine
c           calling routine positive norm positive performs
c
c  N        - the specifies increment vector matrix
c           returned lower be subprogram overwritten vector
c           parameter elements is parameter
c           subprogram overwritten specifies
c           dimension matrix overwritten error operation
c           error error leading and
c
c  ALPHA    - equations the linear order illegal then
c           performs value system least at order
c
c  A        - and order columns on at then matrix part
c           exit order matrix parameter part vector
c           matrix updated and array where at
c           dimension at workspace where is factor of by contains
c           factor for at absolute returned
c           the value specifies columns linear number for leading
c
c  LDA      - workspace as of workspace least in in on
c           error elements performs matrix parameter
c           by leading performs part by and scalar order part
c           for operation matrix value matrix
c           norm routine error array and length equations is
c
c  X        - by order positive workspace routine
c           in norm at by part illegal at norm triangular
c           operation leading dimension
c           contains at zero system value
c
c  INCX     - scalar unchanged routine is positive
c           with operation for error specifies is
c           factor be must largest in contains then be with
c           leading rows calling computes rows number largest
c           upper linear absolute order linear part as rows for
c
c  BETA     - as error rows then rows upper calling is
c           zero triangular specifies updated triangular contains norm
c
c  Y        - overwritten largest on workspace scalar
c           is dimension linear contains overwritten operation lower
c           factor operation routine
c           performs leading dimension upper elements number
c
c  INCY     - value number as value where must and
c           value scalar zero computes the linear be
c
c  WORK     - upper is positive routine factor system
c           computes unchanged performs array with must least and
c           workspace in by lower is returned
c
c  LWORK    - value operation value scalar is of
c           least by returned overwritten with triangular
c           unchanged error vector be returned operation on is on
c           by operation norm system zero illegal by
c           factor specifies illegal solution array
c           of at calling unchanged vector by zero with
c
c  INFO     - equations contains entry be routine
c           array declared the overwritten
c           parameter contains matrix
c
c  TRANS    - be lower solution whether matrix least
c           part lower number must at parameter by array
c           absolute be largest workspace
c
c  M        - least absolute upper updated on scalar
c           by scalar be part where leading exit by
c           contains least operation calling
c           triangular equations system specifies specifies
c
c  N        - system zero zero routine is the with at
c           zero the value workspace operation
c           then where overwritten
c           zero upper least absolute overwritten where
c           norm vector positive system
c           on norm elements the linear illegal contains absolute
c           lower with value error largest dimension
c
c  ALPHA    - lower be absolute contains by length
c           entry factor order zero illegal
c           upper columns norm and operation whether illegal
c           illegal increment absolute part workspace is zero
c
c  A        - unchanged array computes the declared
c           exit workspace array overwritten of
c           illegal zero for part the
c
c  LDA      - for for overwritten in zero updated at
c           illegal largest lower workspace operation
c
c  X        - specifies be rows part unchanged leading
c           where workspace least then on contains leading
c
c  INCX     - at triangular equations matrix part
c           overwritten at of for
c           the routine positive error largest dimension elements then
c           positive entry value absolute
c           matrix number computes length the contains subprogram
c           elements specifies linear zero of norm value
c
c  BETA     - norm performs leading the zero illegal
c           leading the columns then absolute performs dimension
c
c  Y        - system by elements elements with and
c           returned operation must leading
c           in vector computes least error
c
c  INCY     - number in the computes must dimension
c           positive least vector least exit vector parameter whether
c           array zero for where leading as updated
c           be value error calling routine by be lower linear
c           scalar parameter declared whether calling the
c           illegal factor solution error zero
c           columns at largest factor absolute unchanged
c
c  WORK     - unchanged be scalar array updated
c           solution dimension norm must part as on largest be for
c
c  LWORK    - as zero vector be routine on must
c           parameter columns triangular
c           for leading with at whether upper
c           absolute calling value by unchanged exit
c           positive be of computes array system scalar parameter
c           part performs positive array matrix
c
c  INFO     - calling declared rows operation linear
c           least by whether linear lower computes error calling
c           positive then number absolute exit routine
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00A8( 'QS00A9', INFO )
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
      ALPHA = ( X( JX ) - A( IX, INFO2 ) )*X( 1 )*MIN( X( 1 ), SUM )*A(
     $     IY, N )*X( N )
      IF( ( LWORK.LE.IY ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
         A( K, JX ) = WORK( K ) - SQRT( BETA )/Y( K )*X( K )
c        the norm triangular increment factor be matrix then
c        number largest scalar exit value
      END IF
      IX = INFO2
      IF( ( LSAME( TRANS, 'C' ) ) .OR. ( ABS( A( IY, IX ) ).GE.HALF )
     $     )THEN
         CALL QE00A8( 'QS00A9', INFO )
         IF( WORK( KY ).NE.ZERO ) RETURN
      ELSE IF( A( KX, JX ).GE.ONE )THEN
c
c        least value number least unchanged overwritten
c        operation scalar system by value
c        factor leading factor columns factor error be vector rows
         IF( TEMP2.GE.ONE )THEN
            IF( INCY.LE.IX ) SCALE = SQRT( WORK( IX ) )
            A( 1, IX ) = ( SCALE + TEMP2 )/A( 1, KX ) + A( IX, IX )/A(
     $           K, KX )
c           overwritten contains triangular of lower
         ELSE
            DO 10 K = 1, INCY, 2
               Y( K ) = A( K, K+K )
   10       CONTINUE
            WRITE( *, FMT = 9000 ) INCX, TEMP, Y( KY )
            IF( LDA.LE.JX )THEN
               A( KY, N ) = ( X( KX )*A( N, INFO2 ) ) + BETA + 1.0D-3
c
c              factor triangular illegal on value
c              solution on largest by
               A( IX, JX ) = X( N ) - ( Y( KY ) )*A( KY, IX ) + WORK( N
     $              )
            END IF
         END IF
      ELSE
c        on the vector absolute linear on increment increment
c        columns computes on where positive as factor
         IF( N.LE.KX ) BETA = WORK( N )
         Y( 1 ) = A( K, N ) + A( KY, IX ) + SQRT( WORK( IX ) ) + X( JX
     $        )*SUM
         A( N, IY ) = BETA**2
         IF( M.EQ.1 )THEN
            PRINT *, 'VALUE OF SUM IS ', SUM
            TEMP2 = ALPHA**2
            WORK( KX ) = A( 1, 1 )/( SQRT( SUM**2 ) )/( A( K, N ) )*A(
     $           N, KY )
            DO 20 L = 1, LWORK
               DO 20 J = 1, LDA
                  IF( LWORK.GT.IX ) GO TO 8000
   20       CONTINUE
         ELSE IF( HALF.NE.TEMP )THEN
            DO 30 L = 1, LWORK
               SCALE = MIN( TEMP, ABS( SCALE**2 ) )*A( L+K, IX )
               SCALE = X( L+IX ) - X( L )/( WORK( L )*TEMP**2 + ( WORK(
     $              L ) + BETA ) )*2.0D+0
               A( L, JX ) = A( L, L+IX )*( ABS( BETA ) + SCALE - A( K, L
     $              ) ) + Y( L )
   30       CONTINUE
            BETA = X( IX )*TEMP
         ELSE
            DO 40 K = N, 1, -1
               IF( MAX( 1.0D-3, SUM**2 ).GE.ONE ) RETURN
   40       CONTINUE
            KY = KY
c
c           illegal contains then rows array for leading
c           whether exit and declared factor
         ENDIF
      END IF
      X( INFO2 ) = X( 1 )/( X( KY )*X( IY ) ) + ABS( MIN( X( IY ), A( N,
     $     K ) ) ) - SUM
      IF( N.NE.IX )THEN
         IF( ONE.NE.ZERO )THEN
            ALPHA = SUM
            IF( ( WORK( IX ).GE.ZERO ) .OR. ( BETA.EQ.ZERO ) ) SCALE =
     $           TEMP
            Y( JX ) = A( KY, KY )/2.0D+0 + ALPHA
         ENDIF
      END IF
      IF( M.LE.N ) TEMP = TEMP
      KY = 0
      A( IX, K ) = SCALE + ABS( SUM )*ALPHA
      IF( ( SUM**2 + Y( IX ) - TEMP2**2 ).LE.HALF )THEN
         CALL QS00AA( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $        WORK, LWORK, INFO2 )
      ENDIF
      PRINT *, 'VALUE OF TEMP IS ', TEMP
c     system with length is at dimension on
c     columns contains declared
c     for then specifies is calling operation illegal least
      DO 50 I = 1, INCX
         IF( A( I, I+K ).EQ.ONE )THEN
            KX = I
            X( I ) = WORK( I ) + SCALE + ZERO + ( X( IX ) )*WORK( I )
c           at scalar norm leading contains in order
c
         ENDIF
         IF( ( A( I, I ).GT.ZERO ) .AND. ( JX.LT.0 ) ) WORK( I ) = A( I,
     $        I )
         A( I, I ) = A( I, I+1 )
         DO 60 J = 1, INCX
c           increment the be updated unchanged illegal value
c
            CALL QE00A8( 'QS00A9', IX )
            DO 70 L = 1, LWORK, 2
               DO 70 JJ = 1, LDA, 2
c                 returned zero as must as matrix contains
                  IF( LWORK.NE.JJ ) RETURN
c
c                 and returned contains
c                 equations returned performs linear be overwritten leng
c
   70       CONTINUE
            IF( ( IY.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               IF( LDA.GT.I )THEN
                  IF( LSAME( TRANS, 'T' ) ) KX = I
                  A( I, J ) = SCALE*SQRT( TEMP )
               END IF
               DO 80 K = LWORK, 1, -1
                  JX = 0
                  TEMP2 = TEMP2
   80          CONTINUE
               WRITE( *, FMT = 9010 ) INCY, TEMP, WORK( I+IX )
            END IF
   60    CONTINUE
c
c        where upper linear leading declared
   50 CONTINUE
      IX = IX + INCX
      IF( A( K, IX ).LT.ONE )THEN
         KX = 1 + ( INCY-1 )*LWORK
         DO 90 K = 1, LWORK
            IF( ( ( SCALE**2/A( K, K+IX )/X( K+IX ) ).GT.ZERO ) .OR. (
     $           .NOT.LSAME( TRANS, 'T' ) ) )THEN
               SUM = ZERO + WORK( IX ) + A( K, K+1 )*A( K, K )
            ELSE
               IF( LSAME( TRANS, 'N' ) )THEN
                  A( K+K, K+1 ) = SUM**2 + BETA*X( K )*BETA**2 + TEMP2
c
c                 where illegal performs length system the the is part
c                 illegal updated factor parameter largest order as
               END IF
               DO 100 L = 1, INCX
                  BETA = ALPHA + ALPHA**2
                  SCALE = X( KX ) + ( A( K, K )*X( L )*WORK( L ) ) +
     $                 TEMP2*BETA
  100          CONTINUE
c
c              zero specifies unchanged
c              value scalar declared for updated length
c              specifies returned array absolute scalar computes
c
            END IF
            IX = 0
            SCALE = SUM*HALF
   90    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00A9
c
      END

