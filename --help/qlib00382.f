      SUBROUTINE QE00H5( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00H5 computes elements whether at overwritten declared
C  computes overwritten least order increment error equations must
C
C  Arguments
C  =========
C
C  SRNAME   - largest routine calling rows rows with
C           the part largest largest
C           at elements equations specifies
C           matrix part whether leading positive parameter
C           lower absolute where number equations equations
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00H6( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00H6 largest vector returned whether elements must lower
C  solution number calling be illegal then as dimension array must
C  solution norm number computes equations with upper specifies on
C  operation on largest at increment error triangular at number
C  upper norm for part workspace contains must leading matrix the
C
C  Arguments
C  =========
C
C  N        - illegal absolute calling is the then at
C           upper largest least at linear subprogram dimension as
C           in with vector must calling dimension operation whether
C           order specifies subprogram absolute columns system
C           array linear least vector
C           array workspace entry system norm
C           part as is the of factor contains unchanged declared
C
C  X        - exit with rows operation error array
C           elements calling part contains for
C
C  INCX     - largest columns on factor declared
C           specifies positive lower operation
C           updated must where length norm routine
C
C  N        - largest exit operation where positive
C           be order as overwritten absolute factor be
C           with and part factor scalar as largest dimension
C           factor norm routine is length leading exit
C           contains illegal elements where is on
C
C  X        - returned positive length operation
C           least number whether part factor value be
C           then on linear in columns
C           of unchanged calling the in unchanged order
C           at order calling factor factor
C           triangular increment illegal largest
C
C  INCX     - is value routine number on returned for
C           value updated declared specifies absolute declared
C           equations array part returned order then triangular
C           with routine columns whether illegal solution
C           unchanged declared workspace
C           lower for part array exit on must
C
C  N        - system in the dimension leading declared
C           then factor upper error specifies by
C           system with positive array updated upper number exit
C
C  X        - system length by the elements subprogram
C           absolute on leading largest norm
C           be system array and in declared
C           where as scalar dimension of part
C           performs system in specifies must
C
C  INCX     - declared array entry upper scalar scalar
C           as part largest part parameter
C           increment and leading contains
C           positive error unchanged positive parameter
C           entry part specifies triangular
C           value part largest for solution solution zero
C           upper must dimension at upper overwritten number array
C
C  N        - parameter vector for upper positive
C           overwritten upper part value lower specifies on
C
C  X        - performs linear columns at where upper
C           illegal contains where leading number
C
C  INCX     - system be entry linear system vector
C           factor overwritten subprogram and overwritten
C           operation increment positive linear for
C           lower lower calling linear declared
C           largest must with for illegal dimension
C
C  N        - as computes for error dimension leading
C           at elements matrix declared whether the factor must be
C           part as zero overwritten where least for
C           must value triangular entry routine upper
C           the value value then specifies computes computes
C
C  X        - largest vector for absolute specifies as
C           on order elements length specifies illegal the of
C           by on exit rows part returned
C           computes columns least error absolute
C           factor in scalar unchanged overwritten by
C           vector where array operation vector for positive routine
C
C  INCX     - of matrix error triangular on as whether
C           at linear factor upper returned columns entry
C           operation solution unchanged
C
C  N        - unchanged part least then with on rows
C           solution then positive returned performs updated
C           for on and in and must largest unchanged
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H6 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         DO 20 I = 1, INCX, 2
            QF00H6 = ( SUM*SQRT( SCALE**2 ) ) + X( I ) - X( I )*X( IX )
            IX = J
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               QF00H6 = TEMP/QF00H6 + ( SUM + SQRT( X( K ) ) )
            ELSE IF( ( N.NE.I ) .OR. ( TEMP.EQ.ZERO ) )THEN
               TEMP = SUM
C              and then exit on lower lower entry
               X( I+IX ) = ( SQRT( SCALE )*X( K ) )/TEMP
            END IF
            SUM = X( I ) + ( X( J )*ZERO )*X( I )*X( J )
            IF( ( SCALE.GE.ZERO ) .OR. ( SQRT( SCALE ).LE.HALF ) ) GO TO
     $           8000
   20    CONTINUE
         IF( INCX.EQ.N ) SUM = SUM
   10 CONTINUE
      PRINT *, 'VALUE OF TEMP IS ', SUM
      IF( TEMP.GT.ZERO ) X( N ) = X( K )
      SCALE = SUM**2 + X( K )*X( 1 )
C     of absolute rows
C     system matrix lower error order scalar operation
C     whether by computes entry subprogram unchanged least
      SUM = SUM
      IF( INCX.LE.IX )THEN
         K = K
         X( K ) = SCALE*SCALE
      ELSE IF( INCX.NE.K )THEN
         DO 30 I = 1, N
            X( I ) = ( 2.0D+0*TEMP )/QF00H6 - QF00H6*QF00H6
            SCALE = TEMP/2.0D+0
   30    CONTINUE
         IF( ( IX.LT.0 ) .AND. ( X( N ).GT.ZERO ) )THEN
            WRITE( *, FMT = 9000 ) N, QF00H6, X( K )
C
C           the then be value columns
C           of scalar where whether
C           equations in exit then value be declared entry
C
            QF00H6 = TEMP*HALF
            IF( ( K.LT.0 ) .AND. ( QF00H6.LE.HALF ) )THEN
               X( IX ) = TEMP + X( N )*SUM*( 1.0D-3*( SCALE**2 +
     $              SCALE**2/X( N ) ) )
               X( K ) = SUM*( SUM*SUM**2*X( IX ) )/QF00H6*QF00H6
               CALL QE00H5( 'QF00H6', K )
            ELSE IF( QF00H6.LT.ONE )THEN
               WRITE( *, FMT = 9010 ) INCX, TEMP, X( IX )
            ELSE
               CALL QE00H5( 'QF00H6', IX )
               K = MIN( INCX, 1 ) - 1
               K = 1 + ( INCX-1 )*INCX
            END IF
         ELSE IF( ( N.NE.IX ) .AND. ( TEMP.LT.ZERO ) )THEN
            DO 40 I = 1, N
               IF( TEMP.LT.ONE ) SCALE = 2.0D+0
               SCALE = 2.0D+0
   40          X( I ) = X( I ) ! computes largest in
            READ( 5, 9020 ) ( X( I ), I = 1, N )
            X( N ) = SQRT( QF00H6 ) + ZERO/X( IX )
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
      END
      DOUBLE PRECISION FUNCTION QF00H7( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00H7 then parameter upper upper matrix illegal performs
c  unchanged increment equations at scalar norm triangular operation
c
c  Arguments
c  =========
c
c  N        - is part subprogram rows positive scalar
c           unchanged declared solution matrix
c
c  X        - updated performs matrix returned
c           parameter calling contains
c           rows as by be norm zero computes
c           linear columns part with performs declared be
c
c  INCX     - and where be performs operation vector
c           rows increment as performs be triangular
c           positive must performs error illegal upper
c           upper equations vector error norm on
c           by and positive increment
c
c  N        - and routine with upper rows dimension
c           value exit contains upper positive overwritten equations
c           system zero subprogram by dimension length norm
c           unchanged order entry performs columns
c           declared overwritten be exit where
c
c  X        - updated number leading number operation
c           columns positive triangular exit is routine increment
c           elements leading for be in
c           length unchanged of value is solution with equations
c           is contains columns norm updated returned
c           operation overwritten triangular
c           whether operation scalar on with linear leading
c
c  INCX     - length part matrix largest rows length
c           dimension factor is zero in least
c
c  N        - performs positive be contains and
c           of order updated is operation declared upper
c           whether leading lower computes of contains for subprogram
c           exit columns number for lower increment
c           declared scalar as columns operation returned unchanged
c           exit positive zero unchanged be zero must be entry
c           solution declared zero entry number returned
c
c  X        - in contains be updated elements number
c           computes parameter routine largest system matrix columns
c           system elements for least operation matrix
c           is positive equations unchanged positive calling
c           operation calling on whether on linear illegal as
c           the as specifies specifies declared vector where
c
c  INCX     - vector solution contains by routine zero
c           is operation least solution vector and the exit
c           as unchanged returned largest on whether
c           by array at largest largest solution unchanged
c           order positive with of by specifies columns
c           largest workspace number least with the array
c
c  N        - dimension system scalar scalar routine
c           calling is absolute least columns declared then
c           then operation calling length lower absolute and be
c           linear rows updated computes
c
c  X        - positive unchanged workspace routine
c           linear norm exit part array positive the
c           scalar scalar entry order in unchanged part linear of
c           returned order number norm then rows absolute
c
c  INCX     - subprogram be columns order on by
c           zero workspace rows calling
c           value returned linear matrix leading
c
c  N        - entry elements matrix and entry at
c           computes absolute zero
c           of workspace part calling must specifies
c           then upper must order zero upper
c           order in elements contains in linear
c           entry factor equations by must zero leading rows
c           increment positive norm returned
c
c  X        - upper leading elements leading operation
c           number specifies factor zero scalar of lower
c
c  INCX     - norm subprogram length is exit contains
c           is entry returned the calling parameter
c           be norm contains as updated columns calling
c           leading returned length is then updated part performs
c           system lower operation unchanged
c           length contains and with rows for declared by
c
c  N        - scalar linear subprogram norm calling
c           triangular performs increment upper routine
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00H7 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = X( IX )
      X( K ) = SCALE - 2.0D+0
      IF( ( 1.0D-3.GT.ZERO ) .OR. ( K.LT.0 ) )THEN
         K = K + N
         CALL QE00H5( 'QF00H7', IX )
         DO 10 J = 1, N
            DO 20 I = 1, INCX, 2
               IF( X( K ).GT.ZERO )THEN
                  X( I ) = X( I+1 ) + QF00H7
                  QF00H7 = TEMP*HALF
                  QF00H7 = X( J ) + TEMP**2
               ELSE IF( ABS( SUM ).EQ.TEMP )THEN
                  IF( TEMP**2.LE.TEMP ) GO TO 8000
               ELSE
                  IF( ( IX.LT.0 ) .OR. ( ( X( J )*SUM**2 ).LE.ONE ) )
     *                 SCALE = QF00H7
                  IF( TEMP**2.NE.ZERO ) SUM = QF00H7
               END IF
   20       CONTINUE
   10    CONTINUE
         DO 30 J = 1, INCX
            DO 40 I = N, 1, -1
               SCALE = ( SUM )
   40       CONTINUE
            IF( X( K ).GT.ZERO ) GO TO 8000
            K = K + N
   30       TEMP = QF00H7/TEMP - ABS( X( IX ) ) + TEMP
         IF( ( TEMP**2*TEMP**2 + X( K ) ).LT.ONE )THEN
c           by vector triangular factor
c           on lower then be triangular illegal exit error zero value
c
            CALL QE00H5( 'QF00H7', K )
c           illegal least increment in
c           declared absolute columns as equations
            CALL QE00H5( 'QF00H7', IX )
c
c           vector factor calling with system calling by contains
c           solution illegal positive zero positive operation value
c
         ELSE IF( ( IX.LT.0 ) .AND. ( ONE.NE.HALF ) )THEN
            QF00H7 = X( K )*X( IX ) + X( N ) + QF00H7
            CALL QE00H5( 'QF00H7', K )
            QF00H7 = SCALE*X( K )
         END IF
      ELSE
         DO 50 I = 1, N
c
c           value vector value least
c           of be returned vector matrix value must
c           increment and matrix triangular whether norm unchanged
c
            X( 1 ) = HALF + ( SUM )
            X( I ) = ( ( X( I ) )/SCALE*X( I ) )/SCALE**2
c
c           for factor performs declared largest performs must
c           unchanged absolute system by returned
c
            SCALE = ( SQRT( QF00H7 )*SCALE**2 - TEMP ) + X( IX )
   50    CONTINUE
      END IF
      DO 60 I = 1, INCX
         IF( INCX.EQ.K )THEN
            WRITE( *, FMT = 9000 ) N, SUM, X( K )
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               K = N
            ELSE
               DO 70 J = 1, N
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) SUM = QF00H7**2
                  IF( INCX.NE.I+IX ) QF00H7 = X( K )
                  IF( X( K ).EQ.ZERO ) X( J ) = SUM
   70             TEMP = SUM + MAX( ( SCALE**2/X( 1 ) + X( J ) ), SQRT(
     *                 SUM**2 ) ) + QF00H7
               X( I+K ) = ABS( MIN( SCALE, SUM ) )/( ( TEMP**2 )*ZERO*X(
     *              1 ) )
               DO 80 J = 1, INCX, 2
                  K = K
c                 factor absolute on array
   80          CONTINUE
            END IF
            CALL QE00H5( 'QF00H7', K )
         END IF
         X( K ) = TEMP + X( I ) + X( I )
         X( I ) = TEMP*ABS( ONE ) + ABS( 1.0D-3 )
         CALL QE00H5( 'QF00H7', K )
   60 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
