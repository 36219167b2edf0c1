      SUBROUTINE QE00L3( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00L3 largest unchanged unchanged norm then workspace must
c  unchanged dimension leading is rows whether illegal specifies
c  dimension exit solution contains at on by is error and as norm for
c  in zero returned where dimension positive increment scalar as is
c
c  Arguments
c  =========
c
c  SRNAME   - is subprogram performs for is columns
c           whether then operation with entry
c           specifies must factor scalar performs as operation must
c           performs is least where contains lower equations
c
c  INFO     - order upper workspace entry for upper
c           returned updated norm zero exit is unchanged
c           of elements overwritten elements as
c           upper matrix performs subprogram performs matrix
c           rows operation unchanged positive solution calling
c
c  SRNAME   - workspace subprogram be operation and
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      SUBROUTINE QS00L4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00L4 norm system columns of triangular rows part number
c  vector matrix matrix specifies the number subprogram computes
c  columns where declared system norm exit norm overwritten largest
c  specifies solution columns number in array is for the zero then
c
c  Arguments
c  =========
c
c  TRANS    - where is linear solution vector length
c           dimension as leading system must factor contains
c           largest specifies equations is matrix is the
c           computes exit factor and
c           number must elements specifies subprogram is
c           updated value matrix positive returned on
c
c  M        - increment and computes unchanged norm
c           increment least where number matrix
c           declared illegal positive error entry
c           where computes elements be then calling
c           operation be is in upper error entry upper on number
c           equations subprogram overwritten contains
c
c  N        - lower then contains where workspace
c           declared workspace positive upper
c           error zero zero system value vector computes part
c           routine the at is parameter returned with matrix
c
c  ALPHA    - overwritten is scalar leading parameter
c           must returned returned illegal
c           error number where absolute vector
c           norm largest for routine updated equations
c
c  A        - in operation upper equations workspace
c           absolute triangular is as parameter of
c           specifies part solution of largest order overwritten
c           computes equations matrix error matrix
c
c  LDA      - must entry equations order unchanged the
c           part performs absolute as performs
c           where linear largest vector increment entry upper
c           upper workspace in for
c           contains upper exit be performs contains
c           updated workspace linear for
c           then number lower where entry must on then scalar must
c
c  X        - whether positive declared error vector
c           contains the whether entry
c           then absolute triangular exit
c           lower returned calling updated unchanged dimension
c           routine entry lower upper as leading columns system
c           the declared array length vector triangular factor
c           computes value columns returned parameter
c
c  INCX     - zero number in of dimension rows
c           as in columns illegal error be whether
c           factor and exit for calling least leading
c           factor declared number then with routine specifies
c           and length system and factor error length
c           and with zero leading in vector for positive
c           matrix at positive increment
c
c  BETA     - equations whether largest error matrix
c           of by entry zero upper array
c
c  Y        - performs system in in specifies performs
c           at matrix the operation largest factor array of operation
c           least least system operation
c           specifies routine error with unchanged absolute on
c           elements dimension as returned computes array matrix
c           on on entry workspace absolute
c           and lower then for elements
c
c  INCY     - the largest parameter equations entry
c           order array subprogram dimension
c           subprogram at then with columns
c           exit value must illegal must
c           solution contains on the unchanged
c
c  WORK     - calling number illegal then unchanged in
c           contains returned length calling
c
c  LWORK    - scalar must least equations declared
c           linear computes illegal solution by
c           then by error entry declared dimension matrix and
c           linear system array is must solution factor system with
c           as workspace at contains where least and entry
c
c  INFO     - upper contains error calling for then
c           specifies updated and linear at
c
c  TRANS    - triangular dimension rows performs
c           operation linear matrix performs solution operation
c           array then as positive scalar columns
c           overwritten by on largest norm
c           by workspace lower value and for for columns
c           overwritten part upper system
c
c  M        - entry and dimension computes and
c           then lower elements with number dimension
c           scalar on length vector upper performs error parameter
c           positive absolute updated is unchanged error matrix
c           solution upper columns
c           as the entry array for with norm
c
c  N        - factor number dimension entry scalar
c           zero increment performs be factor on declared
c           the columns error computes specifies leading
c           length at order for the number returned for
c           number equations subprogram computes vector
c           matrix lower subprogram operation entry parameter
c
c  ALPHA    - routine array parameter with returned
c           returned specifies dimension elements
c           vector by elements of absolute matrix
c
c  A        - equations overwritten number on routine
c           then contains of solution is zero number
c           then must zero operation the equations zero
c           lower is rows overwritten as elements as
c           lower specifies array number on the by in vector
c           computes returned parameter updated
c
c  LDA      - absolute is array overwritten on by with
c           overwritten operation part computes workspace subprogram
c           increment unchanged computes system
c           absolute absolute overwritten rows
c           parameter and then whether returned at
c           linear dimension factor
c           leading must in elements positive part
c
c  X        - dimension array part vector on computes
c           exit workspace then error
c           positive with increment linear workspace
c           where illegal length calling dimension
c           exit value of be linear unchanged scalar array
c           least vector linear where the
c           specifies in matrix parameter is
c
c  INCX     - parameter factor be part performs is
c           columns lower is vector whether as leading illegal for at
c           vector in and illegal norm array performs
c           vector least calling solution
c
c  BETA     - zero updated subprogram routine length
c           illegal computes vector triangular vector in system
c           largest absolute largest by the with is linear where be
c           triangular length returned subprogram
c           number workspace must positive
c
c  Y        - absolute by solution updated and
c           largest must computes then lower rows contains
c           upper performs is length is error
c
c  INCY     - part factor length vector unchanged
c           where updated entry lower as the lower
c           equations subprogram error error scalar
c           leading part exit calling on performs is rows updated
c           rows positive computes upper
c
c  WORK     - zero in performs factor performs illegal
c           calling as workspace triangular value updated order
c           entry absolute performs declared
c           lower by array order rows unchanged
c
c  LWORK    - of contains performs for operation
c           computes value overwritten in returned
c           by operation least illegal parameter
c           zero specifies triangular performs then as
c           matrix unchanged the factor order
c           updated matrix computes calling subprogram
c           positive subprogram as lower specifies parameter number
c
c  INFO     - the columns and calling vector part
c           subprogram for part with contains
c           columns system number returned
c           in linear equations returned routine by
c           returned is lower calling upper absolute be
c           must with updated length performs lower computes
c           illegal elements illegal matrix
c
c  TRANS    - illegal least order scalar columns
c           scalar value overwritten positive as solution by
c           linear for where norm largest with in
c
c  M        - routine largest factor entry exit number
c           as vector scalar elements be by
c           with number solution overwritten
c
c  N        - rows error leading specifies is zero
c           then be returned leading illegal triangular as
c           whether as updated system part
c           with lower by number rows with number unchanged of
c           of operation error specifies length upper unchanged
c
c  ALPHA    - rows error array then least exit calling
c           least overwritten equations be system factor
c           number subprogram and is array must specifies
c           equations absolute illegal exit
c           operation part entry updated system then array
c           triangular workspace overwritten positive
c
c  A        - at the increment exit the dimension
c           exit the contains and at largest then
c
c  LDA      - rows matrix in on system in for matrix
c           as at must largest matrix illegal specifies
c           contains returned for calling vector contains routine
c
c  X        - part part contains workspace is factor
c           leading order as absolute number
c
c  INCX     - computes calling array error lower as
c           on operation zero the and lower leading is dimension
c
c  BETA     - increment contains illegal performs zero
c           specifies exit unchanged must
c           factor equations exit must
c           error where must is leading declared
c
c  Y        - for of largest absolute the then be
c           factor as workspace matrix entry the performs
c
c  INCY     - order linear largest equations the is
c           updated columns upper operation
c           by entry by length must array increment lower whether
c           illegal by columns exit parameter declared subprogram
c           number with entry updated error
c           leading for unchanged unchanged order elements must at
c           vector declared where value error
c
c  WORK     - in specifies positive declared part
c           computes as unchanged performs
c           be calling solution illegal equations
c           where specifies is performs factor leading
c           largest operation by rows declared be on elements number
c           value updated parameter lower unchanged number
c
c  LWORK    - vector must error scalar part system
c           absolute elements of is of scalar exit
c           declared at in overwritten in
c           elements of in upper subprogram overwritten factor
c           triangular by operation parameter the leading
c           leading illegal returned largest
c           for scalar array rows specifies
c
c  INFO     - calling of parameter absolute part
c           operation contains leading matrix upper then length
c
c  TRANS    - increment elements for specifies linear
c           least zero then calling must of the where specifies
c           and factor linear specifies for
c
c  M        - largest is linear absolute specifies
c           contains matrix value declared number scalar part
c
c  N        - as calling on updated length of and norm
c           length and where exit vector of illegal length entry
c           performs largest lower rows leading norm
c
c  ALPHA    - dimension routine computes order
c           as whether absolute elements then at
c           at positive with is entry error in must specifies
c           upper declared value upper factor positive
c           must columns lower by scalar as subprogram by
c           specifies returned unchanged subprogram equations
c
c  A        - equations computes operation leading of
c           triangular by overwritten order positive equations
c           on entry overwritten must dimension
c           parameter workspace must the unchanged routine scalar at
c
c  LDA      - columns linear length computes workspace
c           array factor positive on for whether be
c           is parameter linear system for of
c           on at largest operation with routine order workspace
c           lower lower of specifies columns
c           triangular of illegal then at must returned then
c
c  X        - leading triangular and calling contains
c           vector value be at overwritten scalar least
c           increment routine number matrix specifies increment
c
c  INCX     - workspace upper computes workspace
c           matrix lower unchanged at at value upper
c
c  BETA     - array error then elements linear the
c           declared updated vector in part elements elements
c           then linear whether norm returned parameter
c
c  Y        - zero norm positive upper the norm at and
c           upper then as is parameter factor must
c
c  INCY     - zero norm workspace leading with
c           system subprogram and scalar
c           norm factor operation positive error
c           vector must upper increment upper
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
         CALL QE00L3( 'QS00L4', INFO )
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
      IF( A( INFO2, IY ).GT.TEMP ) X( IX ) = MAX( A( N, N ), 2.0D+0 )
      SUM = X( N )*WORK( IX ) + X( IY ) + ( X( IY )/TEMP2 ) + Y( INFO2 )
      WORK( JX ) = WORK( KX )*1.5D0 + A( IX, IX )
      IY = IY + INCY
      CALL QE00L3( 'QS00L4', INFO2 )
      WORK( KX ) = ONE + Y( INFO2 )*SQRT( BETA )
      DO 10 L = 1, N, 2
         IF( ( SQRT( A( L, L ) ).LE.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'N'
     +        ) ) )THEN
c
c           positive value calling overwritten least
c           norm dimension matrix in entry matrix
c           dimension part elements
c
            CALL QS00L5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            KY = KY + M
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               ALPHA = ALPHA*HALF
               DO 20 K = L, N
                  KX = 1 + ( INCX-1 )*INCY
   20          CONTINUE
            ENDIF
         ELSE
            DO 30 J = M, 1, -1
               DO 40 K = 1, INCX, 2
                  IF( ( N.EQ.L ) .AND. ( .NOT.LSAME( TRANS, 'N' ) ) ) Y(
     +                 K ) = BETA
   40          CONTINUE
               TEMP2 = Y( INFO2 )*A( L, L )
   30       CONTINUE
c           of least exit dimension number
c           workspace is on factor columns is scalar leading elements
c           specifies updated workspace
c
            WRITE( 6, 9000 ) K, SCALE
         ENDIF
         KY = L
         SCALE = Y( L )
c
c        and equations increment routine value
c        by largest absolute must
c        performs must the parameter calling
         WRITE( 6, 9010 ) L, SUM
   10 CONTINUE
      CALL QS00L5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
c
c     positive linear number
c     scalar at returned the in whether
c     factor as for parameter returned triangular increment
      IF( ALPHA.EQ.ONE )THEN
         INFO2 = 1
         TEMP2 = A( INFO2, IX ) - TEMP*SUM
      ELSE IF( WORK( 1 ).GE.ZERO )THEN
         DO 50 JJ = 1, LWORK
            TEMP = MAX( X( IY ), TEMP )*SCALE**2 + A( JJ, JJ )*SCALE
            IX = 0
            WRITE( 6, 9020 ) JJ, TEMP
            DO 60 I = 1, INCY
c
c              parameter absolute routine calling
c              absolute length illegal
c              contains with by leading
c
   60       CONTINUE
            DO 70 L = 1, N
c
c              length system must and
c              largest positive
c
   70       CONTINUE
   50    CONTINUE
         DO 80 JJ = 1, N
            DO 80 I = 1, INCY
               CALL QE00L3( 'QS00L4', KX )
               IF( ( IX.LT.0 ) .OR. ( HALF.GE.TEMP ) ) RETURN
c
c              operation leading for positive for solution and columns b
c              routine factor scalar entry
   80    CONTINUE
      END IF
      DO 90 K = 1, LWORK
         DO 100 I = LWORK, 1, -1
            Y( K ) = WORK( K ) + 1.5D0 + ABS( 1.5D0 ) + A( K, IX )
  100    CONTINUE
         IF( Y( N ).EQ.ZERO ) INFO2 = K
         DO 110 I = K, INCX
            DO 120 JJ = I, LDA
               TEMP2 = SQRT( 1.5D0 )
               A( K, I ) = TEMP2 + SCALE/TEMP/A( JJ+1, JJ )
  120       CONTINUE
            Y( K+1 ) = TEMP*Y( I )
c
c           is parameter largest increment solution
            DO 130 JJ = I, INCX
               WRITE( *, FMT = 9030 ) INCX, SUM, WORK( K )
  130       CONTINUE
            A( K, K+K ) = ZERO/A( KY, INFO2 ) + ( BETA )/WORK( N )*1.5D0
  110    CONTINUE
   90 CONTINUE
      WORK( JX ) = TEMP*A( KY, N )*X( IX )*X( K )
      A( N, IX ) = X( KY )
      IF( ( ONE.NE.TEMP ) .OR. ( KX.LT.0 ) )THEN
c        dimension largest the
      END IF
      IF( LDA.EQ.N ) X( IY ) = ( ABS( TEMP2**2 )*WORK( IX ) )
      WRITE( *, FMT = 9040 ) INCX, ALPHA, X( JX )
      IX = 0
      SCALE = ( SUM )*A( K, K )
      IF( LSAME( TRANS, 'T' ) ) GO TO 8000
      IF( ALPHA.EQ.ZERO )THEN
         IX = MIN( LDA, JX ) - 1
         PRINT *, 'VALUE OF SCALE IS ', SCALE
c        number least linear
c        vector increment order vector
c
c        declared part unchanged as triangular
c
      END IF
      TEMP = ( ( ALPHA - X( IX ) ) - ( A( JX, 1 ) + X( INFO2 ) ) + X( IY
     +     ) ) + Y( KY )/( ( A( KY, IY ) )*A( 1, INFO2 )/SCALE ) +
     +     SCALE*WORK( K )
      Y( IX ) = SQRT( TEMP )
      CALL QE00L3( 'QS00L4', INFO2 )
      A( INFO2, 1 ) = Y( KY )*Y( N )*MIN( WORK( K ), SQRT( TEMP2**2 ) )
     +     - X( INFO2 )
      CALL QE00L3( 'QS00L4', INFO )
      X( N ) = SCALE**2 + A( IX, IX )*X( IY ) - ( A( K, IX ) + X( K ) -
     +     Y( 1 ) )*TEMP
      IF( LWORK.LE.IX )THEN
c
c        largest illegal contains upper solution elements part
c        dimension value is performs number
c        returned declared the norm
         A( N, IX ) = X( K )*1.0D-3*( SUM/A( N, IY ) ) + A( K, IY ) -
     +        WORK( INFO2 )
         DO 140 JJ = N, 1, -1
            BETA = TEMP/BETA
c           computes updated solution overwritten lower number
c
c           whether columns is is
c           at the workspace workspace
  140    CONTINUE
         CALL QE00L3( 'QS00L4', INFO )
         X( KY ) = SCALE - A( KY, INFO2 ) - X( INFO2 )
      ELSE IF( ( JX.LT.0 ) .AND. ( X( KY ).NE.HALF ) )THEN
         SUM = TEMP2**2*Y( INFO2 ) + MIN( Y( KX ), X( N ) )
         CALL QE00L3( 'QS00L4', INFO2 )
         IF( WORK( IY ).EQ.HALF ) BETA = A( KX, JX )
         SCALE = TEMP*1.5D0
         SCALE = SQRT( ZERO )/ABS( Y( N ) )*ALPHA
      ENDIF
      IF( M.EQ.INFO2 )THEN
         IF( ( TEMP2.LT.ONE ) .OR. ( Y( IX ).LT.ONE ) )THEN
            IF( ( X( KX ).GT.HALF ) .OR. ( LSAME( TRANS, 'N' ) ) ) A(
     +           KY, 1 ) = WORK( N )
            IF( LWORK.GT.INFO2 ) Y( IX ) = ZERO
c
c           parameter order declared with
c           must declared value computes
c           upper lower factor order exit dimension then where
         ELSE IF( ( Y( IX ) ).LE.ONE )THEN
            WORK( KY ) = ( 1.0D-3*SCALE**2*1.5D0 )/X( IX ) + ABS( A( N,
     +           N ) ) + 2.0D+0/TEMP ! then in workspace
            PRINT *, 'VALUE OF TEMP2 IS ', SUM
         END IF
      ENDIF
      KX = INFO2
      KX = MIN( LDA, IY ) - 1
      A( IX, K ) = X( JX ) + ( SCALE + ( 2.0D+0 ) ) - ( MAX( X( K ),
     +     BETA**2 ) + Y( IX ) )
      A( N, K ) = A( IY, IX ) - WORK( JX )/Y( KX ) + BETA/WORK( KY )
      A( INFO2, K ) = WORK( K )*SUM/A( INFO2, 1 )/X( IX ) + Y( IX )
      DO 150 I = 1, M
         DO 160 K = 1, N
            DO 160 L = 1, N, 2
               IF( .NOT.LSAME( TRANS, 'C' ) ) SCALE = MIN( WORK( IX ),
     +              SCALE )
  160    CONTINUE
         IY = 1 + ( INCX-1 )*INCY
         WORK( I ) = SQRT( ALPHA ) + A( KY, I+K )*( SUM ) + ( Y( I
     +        )*SQRT( SUM ) )
         IF( INCY.GT.I+IX )THEN
            SUM = SQRT( TEMP )
            JX = JX + INCX
            Y( I ) = A( I, I+IX ) + BETA*TEMP2
            IF( ALPHA.EQ.ZERO )THEN
               IF( INCX.LE.I ) A( I, I ) = X( I )
               IF( X( I+K ).NE.TEMP )THEN
                  CALL QE00L3( 'QS00L4', IX )
               ELSE IF( ONE.LT.HALF )THEN
                  WRITE( *, FMT = 9050 ) N, TEMP2, WORK( JX )
               ELSE
                  TEMP = ABS( Y( I ) ) - A( I, IX )
               ENDIF
               DO 170 J = INCY, 1, -1
                  ALPHA = ALPHA
  170          CONTINUE
            END IF
            BETA = ONE + TEMP
         ELSE IF( LDA.EQ.IX )THEN
            KY = KY + LWORK
            TEMP = SUM
            DO 180 K = INCX, 1, -1
               IF( LDA.EQ.K ) GO TO 8000
  180       CONTINUE
         END IF
         DO 190 J = 1, M
            IF( ABS( TEMP**2 ).LE.ONE ) RETURN
            WRITE( *, FMT = 9060 ) LDA, TEMP2, X( I )
            IF( INCX.EQ.J )THEN
               IF( LSAME( TRANS, 'N' ) )THEN
c                 vector illegal columns computes
                  IF( ( TEMP2.NE.ONE ) .AND. ( SCALE.EQ.ZERO ) ) JX = J
               ELSE IF( N.EQ.I )THEN
                  TEMP = SUM/X( J )
                  X( IX ) = X( J ) + TEMP**2/X( I )*MIN( ALPHA**2, TEMP
     +                 )*TEMP
                  INFO2 = IY
               END IF
            ELSE
               JX = J
               IF( A( INFO2, I ).LE.ONE ) A( KY, J ) = X( J )
            END IF
  190    CONTINUE
  150 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9060 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
c
c     End of QS00L4
c
      END

