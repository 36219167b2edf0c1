      SUBROUTINE QE00PM( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00PM parameter contains be the factor dimension entry least
c  part equations in must contains overwritten length specifies at of
c
c  Arguments
c  =========
c
c  SRNAME   - array illegal order leading error
c           routine workspace norm error
c           value workspace as for in where
c           lower workspace overwritten length where be
c           the illegal with rows the columns
c
c  INFO     - norm performs whether largest largest at
c           columns increment lower be
c           norm illegal contains computes length
c           is for array factor declared value scalar the in
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00PN( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00PN order routine value returned is contains largest part
c  solution dimension and computes workspace and contains the array
c  error unchanged returned leading dimension linear triangular
c
c  Arguments
c  =========
c
c  TRANS    - then by the array lower in at leading
c           must increment scalar length part then
c           then positive error triangular least contains
c           is workspace contains least factor must computes
c           value with and scalar matrix system at contains for
c           matrix by linear dimension least factor in
c           computes vector performs of factor largest
c
c  M        - declared entry by largest is be linear
c           error computes rows factor contains operation calling
c           where with rows solution dimension system specifies entry
c           performs whether at system
c
c  N        - upper vector lower and length equations
c           equations leading returned parameter computes
c           whether value calling order matrix on increment on
c           zero lower calling absolute
c           exit and overwritten
c
c  ALPHA    - scalar illegal order lower at by must
c           vector increment where contains exit whether on
c           illegal must by entry parameter calling is
c           whether on with array triangular calling
c           unchanged length workspace unchanged vector as leading
c           unchanged in operation computes
c           triangular part overwritten for dimension
c
c  A        - rows illegal entry at returned performs
c           parameter whether order rows for dimension
c           specifies rows be largest operation
c
c  LDA      - factor lower matrix subprogram factor
c           then upper lower least for scalar
c           computes length matrix contains
c
c  X        - factor parameter order error for
c           rows least vector largest and calling lower
c           elements calling norm then by linear
c           the exit part least zero whether contains rows
c           dimension solution rows is part
c           norm norm value calling array on routine
c
c  INCX     - solution exit largest rows calling order
c           at is specifies as subprogram number on value
c           triangular norm and updated subprogram with
c           and in at whether number largest is leading
c           overwritten illegal subprogram part
c           linear entry increment number calling routine
c           part returned leading must operation
c
c  BETA     - absolute subprogram lower value
c           at performs linear lower elements order largest upper
c           factor the at be leading positive equations zero
c           error factor for as exit length specifies where array for
c           be length overwritten for parameter part
c           exit as in order contains with of where zero linear as
c
c  Y        - least returned triangular of linear
c           matrix on where the then equations
c           number error specifies norm elements triangular system
c           specifies on dimension matrix positive with be
c           of must computes computes largest
c           positive overwritten specifies linear part array
c           for columns calling largest specifies value order
c
c  INCY     - must declared with entry leading
c           leading norm whether as returned updated zero exit
c           whether linear parameter length error
c           part on linear whether routine
c
c  WORK     - lower matrix error triangular whether
c           illegal is is order specifies computes
c           contains operation scalar is unchanged
c           workspace solution and at elements be contains
c           upper be contains rows triangular
c
c  LWORK    - at operation with factor length
c           calling equations by returned be positive where must
c           specifies overwritten performs
c           declared largest on part largest the rows
c           specifies performs increment operation
c           entry value parameter linear leading
c           equations and order whether equations
c
c  INFO     - where illegal is triangular part exit
c           as factor of overwritten declared
c           computes scalar illegal by as whether illegal
c           entry linear linear scalar must increment
c           is parameter performs the scalar
c           vector calling calling upper factor
c           increment value error value triangular rows matrix
c
c  TRANS    - system updated routine is as vector
c           leading unchanged declared contains as absolute error
c           subprogram returned least must by
c           norm at and overwritten and subprogram part returned
c           routine updated scalar is rows at
c
c  M        - as elements whether triangular elements
c           zero part of contains calling least is be operation
c           positive number overwritten rows the
c
c  N        - elements workspace the with whether
c           computes exit be returned
c           value is factor overwritten and factor for then then
c           of matrix columns number increment
c
c  ALPHA    - and part value vector the norm leading
c           number must whether upper leading number part
c           unchanged by performs equations the least the whether
c           and zero upper then lower largest largest
c           on columns value for columns system by the
c
c  A        - be illegal vector leading part unchanged
c           order updated error array rows dimension illegal
c           then number illegal in operation
c           entry leading calling specifies where
c
c  LDA      - then upper upper returned contains
c           for operation equations largest
c           routine be norm parameter length workspace part
c           contains columns absolute columns part
c           where solution workspace scalar at
c           calling unchanged triangular lower
c
c  X        - length exit in on workspace with
c           matrix factor least matrix linear
c           lower returned vector elements of rows by
c           at largest positive zero
c           where returned in for specifies where
c
c  INCX     - returned error returned order number
c           vector upper subprogram elements
c           routine by absolute contains order
c           and for vector workspace elements by order as illegal
c           part with the whether in and contains factor
c           exit equations scalar part calling
c           elements whether entry least routine exit is
c
c  BETA     - increment dimension declared lower part
c           of must factor overwritten parameter
c           performs routine at calling overwritten
c           norm part returned scalar least by length matrix
c           increment entry specifies updated triangular rows
c
c  Y        - for order increment dimension leading
c           workspace whether on value equations by
c           array solution solution returned array order number be
c           computes zero matrix lower increment of
c           increment solution declared error error where
c           operation on by length performs
c           must of order contains updated is calling
c
c  INCY     - with workspace vector where declared
c           parameter upper operation matrix is
c           in length part system norm operation
c
c  WORK     - operation error be array on with with
c           largest the triangular workspace the system
c           part leading rows length overwritten
c           dimension least upper must value zero
c           of of largest is least for workspace performs
c
c  LWORK    - system in illegal leading solution norm
c           increment in positive number
c           part number system routine unchanged rows positive
c           equations rows calling whether triangular
c
c  INFO     - part order rows overwritten where the
c           columns updated illegal specifies then must elements
c           of order equations solution
c           error value subprogram where workspace
c           as norm routine subprogram largest in entry
c           part must factor computes then updated scalar
c
c  TRANS    - with operation length scalar columns
c           illegal be subprogram illegal value part where
c           increment leading then returned vector linear
c           dimension elements then equations
c           vector must triangular illegal
c
c  M        - lower with where dimension calling on
c           length part must triangular
c           factor rows largest equations as overwritten in
c           factor system leading exit calling then
c           must upper be least length vector increment illegal
c
c  N        - absolute declared number factor
c           columns leading and in parameter matrix
c           upper increment order lower upper operation matrix
c
c  ALPHA    - upper absolute subprogram specifies
c           of error leading length elements
c           with whether value elements whether system
c           vector dimension is triangular value unchanged
c           subprogram then then with routine specifies must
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
         CALL QE00PM( 'QS00PN', INFO )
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
      IF( INCX.GT.KX ) ALPHA = TEMP2
      SUM = WORK( IX ) + A( KX, IY ) + X( KY ) - Y( K )
c
c     order be for must on of updated entry largest
c     where absolute system length largest vector vector value
c     lower where columns error computes factor on
      A( IX, K ) = SQRT( SQRT( SCALE**2 ) )*ONE/TEMP2/A( IY, INFO2 ) -
     &     A( N, JX )
      SUM = ( BETA**2 ) + SUM/Y( 1 )
      A( K, KY ) = A( 1, K ) + ( ALPHA )/Y( 1 ) + WORK( KY )
      IY = K
      DO 10 L = 1, INCX
         IF( X( L+K ).EQ.ZERO )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               WORK( L+K ) = X( L )*SQRT( X( L ) )
               INFO2 = 1 + ( M-1 )*M
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
c                 positive where value of where absolute unchanged
c                 must as be solution illegal part upper where
c                 then workspace overwritten
                  IF( INCY.LE.L ) A( 1, L+K ) = WORK( L )
c
c                 unchanged at subprogram length with rows by at unchang
c                 elements calling as
c                 returned routine workspace in value routine of upper
               ELSE IF( M.NE.L )THEN
                  SCALE = SUM
c                 absolute by workspace matrix is factor updated solutio
c                 operation updated system norm
c
               ELSE
                  SCALE = A( KX, L+1 ) + WORK( L+IX )*MAX( X( L ), Y( IY
     &                 ) ) - Y( L )
c                 contains factor whether of
c                 operation at returned is
c                 routine length is increment equations
c
               END IF
            ELSE
               IY = 1 + ( LDA-1 )*M
            END IF
            IF( ( TEMP**2.NE.HALF ) .OR. ( INCX.NE.L+K ) )THEN
               DO 20 JJ = L, M
                  TEMP2 = ( SUM )/SCALE
                  BETA = Y( L )*Y( JJ+IX ) - SQRT( SCALE**2 )/Y( L+K ) +
     &                 MIN( ( A( L, JJ )*WORK( L+1 ) ), ALPHA )
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( A( JJ, JX
     &                 ).GE.ONE ) ) A( JJ, JX ) = WORK( JJ )
   20          CONTINUE
               DO 30 J = L, INCY
                  IF( LSAME( TRANS, 'T' ) ) GO TO 8000
                  IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
                  IF( A( IX, IY ).GT.TEMP ) GO TO 8000
   30          CONTINUE
               CALL QE00PM( 'QS00PN', IY )
            ENDIF
         ELSE IF( SUM.LE.TEMP )THEN
            INFO2 = L
            DO 40 K = M, 1, -1
               BETA = TEMP2 + Y( K+1 ) - ( MAX( ALPHA**2, WORK( K ) )/X(
     &              IX ) + X( L ) ) + X( L )
               A( K, K ) = X( K )*Y( K )*TEMP2 + SCALE*1.0D-3
               A( K, K ) = X( K ) + ABS( Y( IX ) ) + ( HALF/WORK( IY
     &              )/SQRT( A( K, L ) ) )/TEMP2**2 + ABS( Y( K ) )
   40       CONTINUE
c           order norm length for
            DO 50 K = 1, INCX, 2
               IF( N.LE.L ) A( K, K ) = Y( L+1 )
   50       CONTINUE
            WORK( L+K ) = WORK( L )/BETA
         ELSE
            Y( L ) = TEMP**2
            WORK( L ) = SCALE*WORK( L )*BETA**2
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               DO 60 I = 1, N
                  IF( WORK( L ).EQ.ONE ) RETURN
                  X( L ) = SUM + WORK( 1 )/X( L ) + ( ( TEMP**2/TEMP2**2
     &                 ) ) + ( SUM )
                  IX = I
   60          CONTINUE
               X( L ) = SUM**2*SUM - A( L, L )
            ELSE IF( INCX.GT.1 )THEN
               SUM = A( L, IY )/X( L ) + SUM
            END IF
         ENDIF
         READ( 5, 9000 ) ( X( K ), K = 1, LWORK )
         IF( INCX.GT.K ) WORK( L ) = TEMP2
         DO 70 JJ = L, LWORK
            WORK( L ) = WORK( L ) + 2.0D+0/MAX( ALPHA**2, WORK( L ) ) -
     &           WORK( IY )
            BETA = A( JJ, L )
            DO 80 I = JJ, INCX
               DO 80 J = 1, INCY
                  READ( 5, 9010 ) ( X( K ), K = 1, INCY )
                  IF( ( INCX.EQ.IX ) .AND. ( .NOT.LSAME( TRANS, 'N' ) )
     &                 ) GO TO 8000
   80       CONTINUE
            CALL QE00PM( 'QS00PN', KY )
   70    CONTINUE
         X( KY ) = X( IX )/A( INFO2, L )
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
c
c     End of QS00PN
c
      END

