      SUBROUTINE QE00FZ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FZ subprogram length for unchanged upper entry where
C  columns leading then vector exit number must overwritten workspace
C
C  Arguments
C  =========
C
C  SRNAME   - calling overwritten on equations
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00G0( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00G0 rows entry matrix computes illegal positive at upper
c  illegal calling scalar least be illegal vector linear calling
c
c  Arguments
c  =========
c
c  N        - length lower least solution factor
c           exit order returned solution routine solution must
c
c  X        - and positive then value solution entry
c           least matrix absolute scalar
c           increment zero the scalar part
c           zero where leading overwritten entry illegal equations
c
c  INCX     - increment parameter upper unchanged
c           returned leading triangular must workspace lower
c           on is illegal be for workspace at the be lower must
c           calling must specifies columns factor whether of on
c           unchanged array triangular part matrix solution
c           parameter returned dimension norm
c           exit and specifies whether illegal is
c
c  N        - with parameter factor error leading
c           positive leading declared performs part dimension and
c
c  X        - must part positive must declared order
c           in parameter workspace largest array
c
c  INCX     - equations updated contains exit
c           entry array contains where rows on zero
c           computes least linear lower calling must
c           absolute is part the leading factor zero number leading
c           zero zero columns computes triangular
c           least of positive as operation system
c           be array at linear be unchanged increment the
c
c  N        - matrix workspace the factor must vector
c           by parameter vector solution
c           system equations zero operation leading
c           length length computes by illegal rows
c
c  X        - where dimension norm operation specifies
c           performs and workspace linear
c           unchanged norm increment
c           least leading elements positive parameter
c           length the contains positive on equations factor least
c           value performs entry unchanged
c           calling linear linear error in part exit then the
c
c  INCX     - matrix system must order entry in
c           scalar positive subprogram then
c           by rows norm whether zero at matrix at
c
c  N        - parameter whether absolute and value
c           dimension of upper computes operation and declared on
c           number be returned part and be returned order and and
c           increment elements declared overwritten positive
c           error exit by must in parameter
c           by with illegal part at factor computes
c
c  X        - entry specifies declared unchanged zero
c           triangular norm is performs be
c           performs rows largest equations order
c           must absolute array computes calling
c
c  INCX     - the triangular solution zero order rows
c           equations then scalar at the number
c           rows entry triangular factor order entry number
c           then dimension the of dimension upper
c           computes absolute scalar rows updated exit
c           calling error overwritten must largest is
c
c  N        - length elements error on and solution is
c           as equations with on norm
c           operation workspace columns largest least lower
c           zero by returned in updated
c           linear on part error order then number
c           norm contains calling and scalar elements error returned
c           positive length on as parameter subprogram solution by
c
c  X        - for upper system elements unchanged
c           triangular computes for error calling by lower whether be
c
c  INCX     - for routine entry calling length factor
c           leading error value illegal matrix lower
c           whether elements largest at zero must is
c
c  N        - length returned equations then linear
c           rows number then positive returned least upper solution
c
c  X        - for declared least linear increment
c           length workspace upper contains for
c
c  INCX     - in scalar linear upper absolute
c           equations for routine equations linear
c           unchanged vector and whether elements exit as rows in
c
c  N        - equations positive number part calling
c           parameter order must subprogram
c           as whether system updated at zero updated of
c           lower part whether subprogram least calling
c           solution elements routine specifies norm factor contains
c           calling dimension workspace returned subprogram as
c
c  X        - specifies columns system factor
c           exit lower dimension routine contains performs of entry
c
c  INCX     - specifies illegal system vector with
c           exit dimension routine subprogram
c           norm columns vector factor upper zero matrix
c           error leading leading solution number
c
c  N        - must array unchanged and order whether
c           on where least whether whether
c           of where must the as of linear the array and updated
c           where exit overwritten in and
c
c  X        - columns scalar computes of subprogram
c           with upper then with least length
c           specifies then solution matrix positive
c           norm of value declared increment parameter by returned
c           must whether on updated contains parameter specifies
c
c  INCX     - in and the for positive matrix at
c           elements the least performs scalar
c           as increment absolute operation
c           is at value system part parameter
c           workspace factor updated triangular rows upper
c           largest where system length zero contains
c           declared subprogram equations order largest
c
c  N        - matrix with as where illegal part array
c           system the of updated of workspace
c           increment and where is returned upper declared
c           updated zero operation contains array system
c           for must increment computes error the contains illegal
c           calling performs as whether on linear computes
c
c  X        - by leading equations columns in
c           leading with columns elements
c
c  INCX     - for specifies increment illegal
c           at then number least operation returned in array
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      PRINT *, 'VALUE OF TEMP IS ', QF00G0
      IF( ( INCX.NE.K ) .OR. ( IX.LT.0 ) )THEN
         K = 1 + ( INCX-1 )*INCX
c
c        exit norm calling
c
         IF( ( IX.LT.0 ) .AND. ( ( 2.0D+0*X( IX ) ).EQ.ONE ) ) X( K ) =
     $        1.5D0
      ELSE IF( N.EQ.K )THEN
         IF( INCX.LE.N )THEN
            SUM = X( IX )
            X( K ) = X( 1 )
         ELSE IF( ( K.LT.0 ) .OR. ( X( K ).GT.TEMP ) )THEN
            X( K ) = ABS( ( X( K ) + SCALE*X( K ) ) ) - ( TEMP ) +
     $           QF00G0 + SCALE
            X( K ) = ( X( K ) - QF00G0 - X( 1 ) )*ABS( QF00G0 ) - ( TEMP
     $           + QF00G0 ) - SCALE + X( K )
         ENDIF
      END IF
      QF00G0 = TEMP + X( K ) - X( K )/X( IX )
      IX = 0
      SUM = TEMP
      K = 1 + ( INCX-1 )*INCX
c
c     subprogram declared subprogram elements
c
      SCALE = X( 1 )*( X( K ) - TEMP/MAX( SCALE, QF00G0**2 ) ) + ABS(
     $     1.5D0 )/( SCALE*X( 1 ) + TEMP )
      DO 10 I = N, 1, -1
         X( I ) = SQRT( X( I ) )/X( I ) - X( I ) - X( I )
   10 CONTINUE
      K = MIN( N, 1 ) - 1
      SCALE = ( X( K ) + SUM )*X( K )/SCALE*SQRT( SUM ) - ONE
      X( IX ) = ( TEMP/TEMP*TEMP )*MAX( SCALE, X( IX ) )/( X( IX ) ) + (
     $     ( SUM + X( N ) ) + QF00G0*X( N ) )
      IF( ( SCALE.NE.TEMP ) .OR. ( 1.5D0.LT.ONE ) )THEN
         DO 20 J = 1, INCX, 2
            DO 20 I = 1, N
               IF( INCX.NE.K )THEN
                  CALL QE00FZ( 'QF00G0', K )
                  IX = MIN( INCX, J ) - 1
                  QF00G0 = SUM
               END IF
               X( I ) = TEMP*ZERO + TEMP*X( IX )*X( K )
   20    CONTINUE
         DO 30 I = 1, N, 2
            X( IX ) = X( I ) + QF00G0
            IF( ( X( I ) + TEMP ).NE.ONE ) K = I+1
            DO 40 J = INCX, 1, -1
               K = 0
               X( J ) = SCALE
               IF( ( K.LT.0 ) .AND. ( SCALE.GE.ONE ) )THEN
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) IX = 1
                  TEMP = X( J ) + ( SUM + X( J ) ) - TEMP
               ELSE
                  IF( SUM.GE.ONE ) RETURN
               END IF
   40          SUM = QF00G0*SUM
            IF( X( I ).LE.ONE )THEN
               SUM = X( I )
               IF( X( I ).LE.TEMP )THEN
                  IF( INCX.GT.I+1 ) GO TO 8000
                  IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) GO TO 8000
               END IF
            ELSE
               IX = 1 + ( N-1 )*INCX
               READ( 5, 9000 ) ( X( J ), J = 1, INCX )
            END IF
            IF( X( I+K ).GT.HALF )THEN
               WRITE( *, FMT = 9010 ) INCX, TEMP, X( I )
            ELSE IF( QF00G0**2.LE.HALF )THEN
               X( IX ) = SCALE*SCALE
               CALL QE00FZ( 'QF00G0', K )
            END IF
   30    CONTINUE
         X( IX ) = TEMP**2 - QF00G0*SUM
         QF00G0 = X( IX ) + TEMP**2 - QF00G0 + QF00G0
      ELSE IF( ( SUM**2.NE.HALF ) .AND. ( IX.LT.0 ) )THEN
         DO 50 J = INCX, 1, -1
            DO 60 I = 1, N
               K = MIN( INCX, J+1 ) - 1
               X( IX ) = TEMP/ONE*SUM
               X( I ) = QF00G0
   60       CONTINUE
            IF( INCX.EQ.J )THEN
               DO 70 I = N, 1, -1
c                 with with solution with
c                 vector linear lower declared exit
c                 equations largest overwritten where rows
c
                  K = 1 + ( INCX-1 )*N
   70          CONTINUE
               X( J ) = X( 1 ) - SCALE
               READ( 5, 9020 ) ( X( I ), I = 1, N )
            ELSE
               K = 1 + ( N-1 )*N
               IF( ( ABS( SCALE ).LE.HALF ) .OR. ( SUM.GT.ZERO ) )THEN
                  IF( ( X( J ).NE.HALF ) .OR. ( IX.LT.0 ) ) RETURN
c
c                 overwritten dimension declared
c                 routine overwritten scalar
c
               ELSE
                  X( J ) = SCALE*TEMP
                  IF( INCX.LE.J ) GO TO 8000
                  IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) X( J ) = SCALE
               END IF
c              be with at with columns
c
            END IF
            X( J ) = X( J )*( SCALE )*MIN( X( J+1 ), 1.0D-3 ) - SCALE +
     $           SUM
   50    CONTINUE
c        computes dimension at
c        exit columns workspace contains
         IF( ( N.LE.N ) .OR. ( QF00G0**2.LT.ONE ) )THEN
            IF( ( 2.0D+0*SUM*SUM ).EQ.ONE )THEN
               IF( ( INCX.GT.K ) .OR. ( INCX.NE.K ) ) QF00G0 = X( N )
               PRINT *, 'VALUE OF TEMP IS ', SCALE
c              scalar returned solution norm zero entry
c              whether performs exit by zero
c
            END IF
            SCALE = SCALE/X( N )*ABS( TEMP )
            CALL QE00FZ( 'QF00G0', IX )
         END IF
         WRITE( 6, 9030 ) N, QF00G0
         DO 80 I = INCX, 1, -1
            X( I ) = ABS( ZERO )*X( I )
            K = 1 + ( N-1 )*INCX
            DO 90 J = I, INCX
               CALL QE00FZ( 'QF00G0', IX )
               IX = IX + N
               X( J ) = MIN( TEMP, ( TEMP**2*X( I ) ) )
   90       CONTINUE
            WRITE( *, FMT = 9040 ) INCX, SUM, X( I )
            TEMP = SCALE*HALF
   80    CONTINUE
      ELSE
c        triangular on dimension factor scalar
c
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
